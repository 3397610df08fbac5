/*
 * Shows a feed of entries in two places that advance separately: the headline, which OnFrame turns
 * by a timer, and the modal's pages, which follow index. An entry's position in newsData is also
 * the position of its cell and its page. SetNews hands the entries to the NewsContent cells, which
 * download the pictures, and the headline borrows its picture from there. A tap on a page comes
 * back to GoToMenu, which decides where it leads.
 */
#include "lobby/news/News.h"

#include <QImage>

#include "engine/json/Json.h"
#include "engine/network/Http.h"
#include "engine/picture/Picture.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/main/UpdateUI_Main.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "foundation/text/Countdowns.h"

namespace {

constexpr float kPatienceSeconds = 3;

struct NewsData {
    // The member shares its name with the type, so the type needs the leading colons.
    List<::news> news;
};
BOOST_DESCRIBE_STRUCT(NewsData, (), (news))

const List<Ref<Button>>& Cells() {
    return ButtonManager_News::Reference->buttons;
}

}  // namespace

void News::SetNews(const QString& message) {
    newsData = json::Read<NewsData>(message).news;
    // Entries beyond the last cell are dropped, so an index valid in newsData is valid in Cells()
    // too: ten entries and six cells leave six.
    newsData.resize(std::min(newsData.size(), Cells().size()));
    // Cells left without an entry are given an empty one, which clears what an earlier feed put
    // there.
    for (int i = 0; i < Cells().size(); ++i) Cells()[i]->Find<NewsContent>()->Show(newsData.ValueOr(i));
    _SetIndex(0);
    SetCycle(0);
}

void News::SetCycle(int entry) {
    cycle = newsData.HasIndex(entry);
    const news shown = newsData.ValueOr(entry);
    headline_ = entry;
    changeTimer = shown.showTime;
    SetHeadlineText(cycle ? shown.title.toUpper() + ": " + shown.description : QString());
    ShowHeadlineImage();
    PlayAnimation();
}

void News::OnFrame() {
    // An empty feed leaves cycle false, which also keeps the modulo below from dividing by zero.
    if (!cycle) return;
    if ((changeTimer -= Clock::FrameTime()) > 0) return;
    changeIndex = (changeIndex + 1) % newsData.size();
    SetCycle(changeIndex);
}

void News::SetHeadlineText(const QString& text) {
    headlineText->SetText(text);
}

// The cell's picture is empty until its download ends, so DownloadImage calls this again;
// otherwise the headline would stay without it until its next turn.
void News::ShowHeadlineImage() {
    headlineImage->SetSprite(Cells()[headline_]->Find<NewsContent>()->image->CurrentSprite());
}

void News::PlayAnimation() {
    headlineText->SetActive(false);
    headlineText->SetActive(true);
}

void News::OpenHeadline() {
    _SetIndex(headline_);
    Menu::Reference->OpenModal(Strings::modal_News);
}

void News::NextPage() {
    // After the last entry comes the first: of three, 2 leads to 0.
    _SetIndex(index + 1 < newsData.size() ? index + 1 : 0);
}

void News::_SetIndex(int entry) {
    index = entry;
    if (!newsData.HasIndex(index)) return pages->CloseAll();
    pages->OpenState(index);
    timer->SetNewTimeLimit(newsData[index].showTime);
}

void News::GoToMenu(int entry) {
    const news tapped = newsData[entry];
    Menu& menu = *Menu::Reference;
    Log::Test({Strings::feature_slides}, "GoToMenu: " + tapped.nav.ValueOr(0));
    // A maintenance notice leads nowhere, even if it has a url or nav. Upper case makes
    // "Maintenance" match too.
    if (tapped.title.toUpper() == "MAINTENANCE") return;
    if (!tapped.displayText.isEmpty()) {
        menu.OpenModal(Strings::modal_DisplayText);
        if (const auto title = menu.modalStates->GetObjectFromCurrentState("Text_Title").As<Label>())
            title->SetText("News");
        return menu.modalStates->GetObjectFromCurrentState("Text").As<Label>()->SetText(tapped.displayText);
    }
    if (tapped.url.isEmpty()) {
        Navigate(tapped.nav);
    } else {
        Platform::OpenLink(tapped.url);
    }
    SoundController::Play(Strings::sound_ButtonClick, Mixers::menuSFX());
}

void News::Navigate(const List<QString>& nav) {
    Menu& menu = *Menu::Reference;
    // A menu whose name cannot be read is no navigation: its sub-state is no menu.
    if (nav.empty() || nav[0].isEmpty()) return menu.CloseModals();
    // The topic is the part between the first underscore and the next: "Slides_Rules" and
    // "Slides_Rules_2" both give "Rules".
    if (nav[0].contains("Slides_")) return menu.OpenSlides(nav[0].section('_', 1, 1));

    menu.OpenMenu(nav[0]);
    // A copy, because appending to substates itself would lengthen it with each tap.
    List<Ref<States>> machines = substates;
    machines.Append({menu.shopStates, menu.vsFriendsStates, menu.settingsStates});
    for (const auto& machine : machines) {
        // The search does not stop at a match, so each machine that knows the state opens it. If
        // none does, the menu opens as it is.
        if (machine && nav.size() > 1 && !nav[1].isEmpty() && machine->ContainsState(nav[1]))
            machine->OpenState(nav[1]);
    }
    menu.CloseModals();
}

void NewsContent::Show(const news& entry) {
    states->GetObject("Text_Header").As<Label>()->SetText(entry.title);
    states->GetObject("Text_Description").As<Label>()->SetText(entry.description);
    maintenanceBlock->SetActive(!entry.maintenanceTime.isEmpty());
    maintenanceTime->SetText("@ " + entry.maintenanceTime);

    // The cell is used again for each feed. The old wait could cut the new loading short, and the
    // old download could put its picture under the new entry.
    StopRoutines();
    www.reset();
    image->SetSprite({});
    if (!IsWebAddress(entry.imageUrl)) return states->OpenState("ShowText");
    states->OpenState("loading");
    DownloadImage(entry.imageUrl);
    DownloadIsTakingTooMuchTime();
}

void NewsContent::DownloadImage(const QString& address) {
    www = std::make_unique<QObject>();
    Http::Get(address, www.get(), [this](const HttpReply& reply) {
        if (!reply.Ok()) LogLine("DownloadDealImage: error " + reply.error);
        const Sprite picture = reply.Ok() ? Sprite::FromFileData(reply.body) : Sprite();
        // A failed request and data that is no picture both end here, as an empty sprite.
        if (!picture) return states->OpenState("ShowText");
        image->SetSprite(picture);
        states->OpenState("ShowImage");
        News::Reference->ShowHeadlineImage();
    });
}

// The download goes on, and a late picture is still shown.
Routine NewsContent::DownloadIsTakingTooMuchTime() {
    co_await Seconds(kPatienceSeconds);
    // A page that already shows its picture or text is left alone.
    if (states->currentState == "loading") states->OpenState("ShowText");
}

void NewsContent::_OpenNewsItem() {
    // The place among the siblings serves as the entry's index, so the pages must stand in the
    // scene in the order of the cells.
    News::Reference->GoToMenu(Object()->SiblingIndex());
}
