/*
 * Starts tutorial matches by running stored server messages locally, and keeps the menu's marks
 * and picture pages. OnCreated loads the messages by tutorial number, ShowTutorial(int) plays them
 * through MessageHandler, and PlayTutorial and StartFirstTutorial both lead to it. Whether a
 * tutorial is still offered lives in Preferences, so it outlasts the component. TutorialCell has
 * the manager fill the page list when a cell is first enabled.
 */
#include "match/tutorial/TutorialManager.h"

#include "engine/core/Errors.h"
#include "engine/picture/Picture.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "foundation/audio/SoundController.h"
#include "foundation/features/FeatureInfoManager.h"
#include "foundation/log/Log.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "match/dispatch/MessageHandler.h"
#include "net/account/Profile.h"

namespace {

struct CellSize {
    QSizeF size;
    // False tells the caller to leave sizes alone, as `size` then holds no usable value.
    bool applies = false;
};

/// The size of a picture page for the screen's shape; none for the shapes whose layout keeps the scene's size.
CellSize CellSizeFor(int ratioClass) {
    switch (ratioClass) {
        case 0:
        case 3: return {{955, 545}, true};
        case 1:
        case 4: return {{1336, 764}, true};
        case 2: return {{1214, 694}, true};
        default: return {};
    }
}

}  // namespace

void TutorialManager::OnCreated() {
    Reference = this;
    startMessages.clear();
    for (int number = 0; number < tutorial::kTutorials; ++number) {
        // An entry is added even when a script has no messages, so that the position in the list
        // stays equal to the tutorial's number.
        startMessages.push_back({tutorial::Load(number).startMessages});
    }
}

bool TutorialManager::ShowTutorial() const {
    // The stored number is the reverse of the answer: 1 means no longer offered, and any other
    // value means offered.
    return Preferences::GetInt(kShowTutorialKey) != 1;
}

void TutorialManager::SetShowTutorial(bool shown) {
    Preferences::SetInt(kShowTutorialKey, shown ? 0 : 1);
}

void TutorialManager::ShowTutorial(int number) {
    // An unknown number leaves before any flag or preference changes, so the tutorial is still
    // offered afterwards.
    if (!startMessages.HasIndex(number))
        return Log::Test({Strings::feature_Tutorial}, "no tutorial " + QString::number(number));
    for (const QString& message : startMessages[number].messages) {
        Guard("Tutorial message", [&] { MessageHandler::Reference->ExecuteMessage(message); });
    }
    playingTutorial = true;
    // Starting a tutorial has the same lasting effect as asking not to be shown it.
    SetShowTutorial(false);
    tutorialNum = number;
    Menu::Reference->CloseModals();
}

void TutorialManager::PlayTutorial(int number) {
    SoundController::Play(Strings::sound_ButtonClick, Mixers::menuSFX());
    ShowTutorial(number);
}

void TutorialManager::StartFirstTutorial() {
    if (FeatureInfoManager::Reference) FeatureInfoManager::Reference->CloseFeatures();
    // Without a manager the introductions are still closed, but no tutorial starts.
    if (Reference) Reference->ShowTutorial(0);
}

void TutorialManager::SetTutorialChecks() {
    const List<QString>& played = Profile::Data().hasPlayedTutorial;
    for (int i = 0; i < checks.size(); ++i) {
        // A missing mark is skipped but keeps its position, so the later ones still match their
        // entries in the profile.
        if (!checks[i]) continue;
        // A list that is too short has not been played to that tutorial.
        const QString entry = played.ValueOr(i, {});
        Log::Test({Strings::feature_Tutorial}, QString("hasPlayedTutorial %1: %2").arg(i).arg(entry));
        checks[i]->SetActive(entry == "1");
    }
}

void TutorialManager::ToggleDontShow() {
    // The marks mean "don't show", so they are the opposite of ShowTutorial(): if it was offered,
    // 1 is stored and they light up. These are the same `checks` that SetTutorialChecks sets from
    // the profile.
    SetShowTutorial(!ShowTutorial());
    for (const auto& check : checks) {
        if (check) check->SetActive(!ShowTutorial());
    }
}

void TutorialManager::Play() {
    Menu::Reference->OpenMenu(Strings::menu_Play);
}

void TutorialManager::_PlayTutorialWindow() {
    Menu::Reference->OpenModal("Tutorial");
}

void TutorialManager::_LoadTutorialResources() {
    // Each cell calls this when enabled; without the test every call would append the ten pages,
    // page_0 to page_9, again.
    if (!tutorialSprites.empty()) return;
    for (int page = 0; page < kPictureCount; ++page) tutorialSprites.push_back(kPicturePages + QString::number(page));
}

void TutorialManager::_bYoutubeTutorials() {
    Platform::OpenLink(Platform::Address().youtube);
}

void TutorialCell::OnEnabled() {
    const Ref<TutorialManager> manager = TutorialManager::Reference;
    if (!manager) return;
    manager->_LoadTutorialResources();
    // The picture is set before the size is looked up, because shapes that keep the scene's size
    // need it too. A cell beyond the last page gets an empty source.
    image->SetSource(manager->tutorialSprites.ValueOr(Object()->SiblingIndex(), {}));

    const CellSize cell = CellSizeFor(DeviceInfo::RatioCheck());
    if (!cell.applies) return;
    Object()->setSize(cell.size);
    // The cell's grandparent takes the same size as the cell; a cell without one resizes only
    // itself.
    if (const auto content = Object()->Parent() ? Object()->Parent()->Parent() : nullptr) content->setSize(cell.size);
}
