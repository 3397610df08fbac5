/*
 * Builds the cover picture, fills it with avatars and portraits, and moves it in and out through a
 * queue of timed steps. A caller makes a fresh one, sets its pictures and then shows either the
 * versus panel or the loading panel, with a callback queued behind the panel. The versus panel
 * also starts a watch that hides it again if no match comes. Both ways of hiding end by destroying
 * the object, so the next use needs a new one.
 */
#include "lobby/transition/StartGameTransition.h"

#include "catalogue/cards/CardDataBase.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/StateSequence.h"
#include "foundation/states/States.h"
#include "match/scene/GameScene.h"

namespace {

// The slots are numbered from 0, so the players' run from "player_avatar_0" to "player_avatar_4".
constexpr int kPlayerSlots = 5, kPortraitSlots = 3;
constexpr float kBackdropSeconds = 0.3f, kPanelSeconds = 0.6f, kLingerSeconds = 3;
constexpr float kGiveUpSeconds = 12;
const QString kRandom = "Random";

QString PlayerSlot(int seat) {
    return "player_avatar_" + QString::number(seat);
}

}  // namespace

Ref<StartGameTransition> StartGameTransition::Make() {
    // The old one goes first, while `Reference` still points to it; the new one overwrites that in
    // OnCreated.
    if (Reference) Reference->Destroy();
    return Spawn("Prefabs/SceneTransition", Scenes::Root(GameScene::kMenuScene))->Find<StartGameTransition>();
}

Ref<SceneObject> StartGameTransition::Named(const QString& objName) const {
    return Find<States>()->GetObject(objName);
}

void StartGameTransition::SetObject(const QString& objName, const QString& folder, QString imageName) {
    // Files of this folder are named without spaces: "Dark Queen" is looked up as "DarkQueen". The
    // name is taken by value because it is edited here.
    if (folder == "Characters") imageName.removeIf([](QChar letter) { return letter.isSpace(); });
    // An empty name overrides the folder as well.
    Picture::Of(Named(objName))->SetSource(imageName.isEmpty() ? "HeroProfilePics/Random" : folder + '/' + imageName);
}

// A count of 2 shows seats 0 and 1 and hides the other three.
void StartGameTransition::SetPlayerCount(int count) {
    for (int seat = 0; seat < kPlayerSlots; ++seat) Named(PlayerSlot(seat))->SetActive(seat < count);
}

void StartGameTransition::SetPlayers(const List<QString>& playerNames, const List<QString>& avatarIds) {
    for (int seat = 0; seat < kPlayerSlots; ++seat) {
        // The name decides whether a seat is taken. An avatar without a name is not shown.
        const bool taken = !playerNames.ValueOr(seat).isEmpty();
        Named(PlayerSlot(seat))->SetActive(taken);
        if (taken) SetObject(PlayerSlot(seat), Strings::folder_Avatars, avatarIds.ValueOr(seat));
    }
}

void StartGameTransition::SetPortraits(const QString& slotPrefix, const List<QString>& names) {
    // Names after the third are ignored, and slots beyond a shorter list keep the picture they
    // had.
    for (int i = 0; i < std::min(names.size(), kPortraitSlots); ++i) {
        // "Random" is no character, so it skips the database.
        const QString member = names[i] == kRandom ? kRandom : ToText(CardDataBase::GetNameOfCharacter(names[i]));
        SetObject(slotPrefix + QString::number(i), Strings::folder_HeroProfilePics, member);
    }
}

void StartGameTransition::Cover(const Ref<SceneObject>& panel, std::function<void()> then) {
    sequence->AddObject(transitionSwitch, true, kBackdropSeconds);
    sequence->AddObject(panel, true, kPanelSeconds);
    // Queued last, so that the request for a match waits behind the backdrop and the panel.
    if (then) sequence->AddObject(std::move(then), 0);
}

void StartGameTransition::ShowTransition(std::function<void()> onCloseMethod) {
    Cover(vsSwitch, std::move(onCloseMethod));
    // Kept in a member so that HideTransition can stop it.
    watch = HideIfNoMatchComes();
}

// A server that refuses the match says so in a window only, which would leave the menus covered for good.
Routine StartGameTransition::HideIfNoMatchComes() {
    const double limit = Clock::Time() + kGiveUpSeconds;
    co_await Until([limit] {
        const bool loading = Scenes::IsLoading(GameScene::kMatchScene);
        const bool refused = MessageWindow::Reference->windowOpen && !Scenes::IsLoaded(GameScene::kMatchScene);
        // A load in progress holds off both endings. With a start at 100 the limit is 112, but a
        // load running from 111 to 115 is not cut short.
        return !loading && (refused || Clock::Time() > limit);
    });
    // HideTransition stops `watch`, which is this very routine, so the call is put off until the
    // routine has finished.
    After(0, [this] { HideTransition(); });
}

void StartGameTransition::HideTransition() {
    // Otherwise the watch could queue the same steps a second time.
    watch.Stop();
    sequence->AddObject(vsSwitch, false, kPanelSeconds);
    sequence->AddObject(transitionSwitch, false, kBackdropSeconds);
    sequence->AddObject(mastermindSwitch, false, 0);
    sequence->AddObject(playerSwitch, false, 0);
    // Has to be the last step, since the steps before it still use the switches.
    sequence->AddObject([this] { Destroy(); }, 0);
}

void StartGameTransition::ShowLoadingTransition(std::function<void()> onCloseMethod) {
    // This panel comes without portraits, and no watch is started for it.
    villains->SetActive(false);
    heroes->SetActive(false);
    Cover(loadingSwitch, std::move(onCloseMethod));
}

void StartGameTransition::HideLoadingTransition() {
    returnedFromGameScene = true;
    sequence->AddObject(loadingSwitch, false, kPanelSeconds);
    // The backdrop gets 3 seconds here, against 0.3 in HideTransition.
    sequence->AddObject(transitionSwitch, false, kLingerSeconds);
    sequence->AddObject([this] { Destroy(); }, 0);
}
