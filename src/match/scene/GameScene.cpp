/*
 * Moves the client between the menus and the match scene. A new or resumed match goes through
 * LoadGameSceneAdditive, which clears away any earlier match, and arrives in OnGameSceneLoaded,
 * where GameState gets the start record before the held messages run. While loadingGameScene is
 * set, GStateCheck collects messages in pregameMessages. resumeGame is read only when the load
 * completes, so it decides then between a rebuilt board and a fresh one. ReturnToMenus is the way
 * back and clears inGame, which UnloadGameScene by itself leaves alone.
 */
#include "match/scene/GameScene.h"

#include "board/model/Gameboard.h"
#include "board/overlays/CardCounters.h"
#include "campaign/raids/RaidManager.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/picture/Sprite.h"
#include "foundation/audio/MusicController.h"
#include "foundation/audio/SoundController.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/settings/Settings.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "lobby/friends/Friends.h"
#include "lobby/play/UpdateUI_Play.h"
#include "lobby/private/UpdateUI_InviteFriends.h"
#include "lobby/transition/StartGameTransition.h"
#include "match/dispatch/MessageHandler.h"
#include "match/state/GameState.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"
#include "net/health/QuickReconnectSnapshot.h"
#include "net/signin/ServerErrorHandler.h"

namespace {

constexpr float kTransitionSeconds = 0.5f;
constexpr float kReconnectDelaySeconds = 10;

}  // namespace

// Takes GameState::Reference afresh on each call, so gState follows the match that exists now.
// With neither a match nor a load under way the answer is false and the message is not kept.
bool GameScene::GStateCheck(const QString& message) {
    gState = GameState::Reference;
    if (gState) return true;
    if (loadingGameScene) {
        LogLine("PREGAME: add to pregameMessages: " + message);
        pregameMessages.push_back(message);
    }
    return false;
}

void GameScene::MatchFound() {
    // Read before OpenMenu below replaces the current menu state.
    const bool wasQueueing = Menu::Reference->GetCurrentMenuState() == Strings::menu_MatchFinding;
    Network::Reference->reconnectInfo.SetPrivateMatch(false);
    if (!inGame) Menu::Reference->OpenMenu(Strings::menu_Loading);
    // One load is enough: it reads gameStartMessage only on completion.
    if (loadingGameScene) return;
    if (wasQueueing) SoundController::Play(Strings::sound_StartGame, Mixers::menuSFX());
    // A resumed match may have ended without the results screen, which is what otherwise clears this.
    resumeGame = false;
    LoadGameSceneAdditive();
}

void GameScene::ResumeMatch(bool isRunning) {
    // Set ahead of the loading check below, so that a load already under way also picks it up when
    // it completes.
    resumeGame = isRunning;
    if (!isRunning) return ContinueWithoutMatch();
    Network::Reference->reconnectInfo.SetPrivateMatch(false);
    if (loadingGameScene) return;
    if (!inGame) Menu::Reference->OpenMenu(Strings::menu_Loading);
    LoadGameSceneAdditive();
}

// With a board present, the menus are made ready and the board is left unless the match is over or
// is the tutorial. Without one, the main menu opens only if the player is not busy setting up a
// match, since opening it would take that screen away.
void GameScene::ContinueWithoutMatch() {
    Menu& menu = *Menu::Reference;
    if (const Ref<GameState> match = GameState::Reference) {
        menu.OpenMainMenuOnLogin();
        // The match has ended while the connection was down: nothing will ever move on this board again.
        if (!match->gameOver && !match->isTutorialGame) ReturnToMenus(Strings::menu_Main);
        return;
    }
    if (Network::Reference->reconnectInfo.PrivateMatch()) return;
    const QStringList settingUpMatch{Strings::menu_PrivateMatch, Strings::menu_SoloMatch, Strings::menu_MatchFinding};
    const QString screen = menu.GetCurrentMenuState();
    if (!settingUpMatch.contains(screen) && !UpdateUI_InviteFriends::IsFlowRunning()) menu.OpenMainMenuOnLogin();
    // A player still on the private match screen joins the lobby again, by the id that the invite
    // screen has kept.
    if (screen == Strings::menu_PrivateMatch)
        Network::Reference->JoinPrivateLobby(UpdateUI_InviteFriends::Reference->lobbyId);
}

void GameScene::LoadGameSceneAdditive() {
    UnloadGameScene();
    Menu::Reference->blackBackground->SetActive(false);
    // Set after UnloadGameScene, which clears this flag when it cancels a load.
    loadingGameScene = true;
    Scenes::LoadAdditive(kMatchScene, this, [this] { OnGameSceneLoaded(); });
}

void GameScene::OnGameSceneLoaded() {
    Scenes::SetActive(kMatchScene);
    if (playButton) playButton->SetActive(true);
    // From here on MatchFound and ResumeMatch no longer open the loading menu.
    inGame = true;
    loadingGameScene = false;
    UpdateUI_InviteFriends::EndFlow();
    MusicController::Reference->StopMenuMusic();
    gState = GameState::Reference;

    // A record that cannot be read becomes a default one, so the steps below still run, with the
    // tutorial flag off.
    const GSData data = json::TryRead<GSData>(gameStartMessage).value_or(GSData());
    // Guarded, so that a faulty start record still leaves a board that can be refreshed or quit.
    Guard("Starting the match", [&] {
        if (resumeGame) return gState->SetUpReconnect(data);
        // The status is static and outlives the scene, so a new match must reset it. A resumed
        // match has returned above and keeps what SetUpReconnect makes of it.
        CardUIEvilWins::status = 0;
        gState->StartGame(data, gameStartMessage);
    });
    ShowMenuObjects(false);
    // The held messages act on the board, so they wait until StartGame or SetUpReconnect has
    // filled it.
    RunPregameMessages();
    if (!data.tutorial) Menu::Reference->OpenMainMenuOnLogin();
}

// The list is moved out first, so a message that is held back while these run lands in the emptied
// member and not in the list being walked. With A, B and C held, C runs first and A last.
void GameScene::RunPregameMessages() {
    // The newest goes first.
    for (auto held = std::exchange(pregameMessages, {}); !held.empty(); held.pop_back()) {
        LogLine("PREGAME: execute message: " + held.back());
        // Guarded one by one, so that a failing message does not keep the remaining ones from
        // running.
        Guard("Pregame message", [&] { MessageHandler::Reference->ExecuteMessage(held.back()); });
    }
}

// Handles two stages. A load under way is cancelled, and the menus need no repair, because they
// are hidden only once a load completes. A loaded scene is taken down and the menus are brought
// back. With neither, nothing happens, so it can be called before every load.
void GameScene::UnloadGameScene() {
    LogLine("UnloadGameScene:");
    if (Scenes::IsLoading(kMatchScene)) {
        Scenes::Unload(kMatchScene);
        loadingGameScene = false;
        // These were held for the match whose load is now cancelled.
        pregameMessages.clear();
    }
    if (!Scenes::IsLoaded(kMatchScene)) return;

    MusicController::Reference->StopGameMusic();
    // Comes before Scenes::Unload, while the board can still be reached.
    Gameboard::Reference->DestroyGameSceneObjects();
    Scenes::Unload(kMatchScene);
    Menu::Reference->menuStates->CloseAll();
    ShowMenuObjects(true);
    MusicController::Reference->MenuMusic();
    Settings::SetMenuReference();
    // A raid may have begun or ended during the match.
    RaidManager::Reference->GetRaidStatus();
    UpdateUI_Play::Reference->EnergyCheck();
    UpdateUI_InviteFriends::Forget();
    ServerErrorHandler::Reference->gameCrashed = false;
}

void GameScene::ReturnToMenus(const QString& menuState) {
    UnloadGameScene();
    inGame = false;
    // Has to follow the unloading, which closes all menu states and would close this one too.
    Menu::Reference->OpenMenu(menuState);
    Profile::Reference->GetProfile();
    Friends::Reference->WaitGetRequests();
    Network::Reference->ResetMenuUI();
}

// Returns while the transition still runs: onSceneLoaded is called at once, with the menus already
// open, and onEndTransition half a second later from EndTransition.
void GameScene::UnloadGameSceneWithTransition(Ref<Component> handle, const QString& menuState,
                                              const std::function<void()>& onSceneLoaded,
                                              std::function<void()> onEndTransition) {
    ReturnToMenus(menuState);
    if (onSceneLoaded) onSceneLoaded();
    if (StartGameTransition::Reference) StartGameTransition::Reference->HideLoadingTransition();
    EndTransition(handle, std::move(onEndTransition));
}

// The parameters are taken by value because the coroutine uses them after the wait, when the
// caller's own variables are gone.
Routine GameScene::EndTransition(Ref<Component> handle, std::function<void()> onEndTransition) {
    co_await Seconds(kTransitionSeconds);
    // Tested after the wait, since the component may have disappeared in the meantime.
    if (handle) handle->Object()->Destroy();
    if (onEndTransition) onEndTransition();
}

void GameScene::UnloadGameSceneSpectator(const QString& message) {
    const QString reason = json::Read<SpectatorQuitStruct>(message).reason;
    // The board stays until the window runs this callback; only then does the spectator leave the
    // match.
    MessageWindow::Reference->DisplayMessage("All Players have left", reason, [this] {
        ReturnToMenus(Strings::menu_Spectator);
        MessageWindow::Reference->CloseWindow();
    });
}

// Shows or hides the menu side as a whole. Empty links are skipped, so a scene may leave the
// camera or some objects out.
void GameScene::ShowMenuObjects(bool shown) {
    Menu::Reference->Object()->SetActive(shown);
    if (mainCamera) mainCamera->SetActive(shown);
    for (const auto& object : menuSceneObjects) {
        if (object) object->SetActive(shown);
    }
    // A match hides the menus for its length, and its own pictures go with its scene: the large textures of either
    // would otherwise wait the usual while in case they came back at once.
    if (QQuickWindow* window = Screen::Window()) Sprite::LetGoOfHiddenTextures(window);
}

Routine GameScene::LoadGameScene() {
    ServerErrorHandler::Reference->gameCrashed = false;
    Scenes::Load(kMatchScene);
    // Load does not finish at once, so the button, the menu state and inGame change only when the
    // match scene is the active one.
    co_await Until([] { return Scenes::Active() == kMatchScene; });
    if (playButton) playButton->SetActive(true);
    Menu::Reference->menuStates->currentState.clear();
    Menu::Reference->CloseModals();
    inGame = true;
}

Routine GameScene::LoadMenuSceneAfterTutorialDisconnect() {
    // A match hides this object, so it must be live again before a menu is opened on it.
    Menu::Reference->Object()->SetActive(true);
    Menu::Reference->OpenMenu(Strings::menu_Loading);
    Scenes::Load(kMenuScene);
    co_await Until([] { return !Scenes::IsLoaded(kMatchScene); });
}

// Waits ten seconds, leaves a note for the snapshot and asks for a quick reconnect. The scene
// itself is not touched here.
Routine GameScene::UnloadGameSceneAndReconnect() {
    co_await Seconds(kReconnectDelaySeconds);
    QuickReconnectSnapshot::Note("GameScene.UnloadGameSceneAndReconnect");
    Network::Reference->QuickReconnect();
}
