/*
 * Connects the buttons round the board to the windows, requests and exits they stand for. The
 * settings, power-up and learn windows are states of uiStates, so they are opened by name and
 * closed together. During a tutorial, some buttons first ask GameTutorial whether the control is
 * allowed, and a few report the press to it as the player's step. Leaving goes different ways for
 * a tutorial, a match and a spectator.
 */
#include "board/bar/UIGameButtons.h"

#include "board/model/Gameboard.h"
#include "board/piles/ViewPiles.h"
#include "engine/widgets/Button.h"
#include "foundation/audio/SoundController.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "lobby/chat/Data_Chat.h"
#include "lobby/chat/States_Chat.h"
#include "lobby/results/MatchResults.h"
#include "lobby/score/ScoreTracker.h"
#include "match/state/GameState.h"
#include "match/tutorial/GameTutorial.h"
#include "net/health/ConnectionControls.h"

namespace {

bool InTutorial() {
    return GameState::Reference && GameState::Reference->isTutorialGame;
}

// False outside a tutorial too, so callers that block a button test InTutorial first; otherwise
// learn and refresh would do nothing in ordinary matches.
bool TutorialAllows(const QString& control) {
    return InTutorial() && GameTutorial::Reference && GameTutorial::Reference->PlayerCanInteractUI(control);
}

}  // namespace

void UIGameButtons::OnStarted() {
    spectatorExitButton->onClick.AddListener(this, &UIGameButtons::AskToStopWatching);
    scoreTrackerButton->onClick.AddListener(this, &UIGameButtons::ShowScore);
    scoreInfoButton->onClick.AddListener(this, [] {
        Menu::Reference->OpenModal(Strings::modal_ScoreTracker);
        // The breakdown in hand may be an earlier match's.
        if (!GameState::Reference->isTutorialGame) Data_ScoreTracker::Reference->GetScore();
    });
    settingsButton->onClick.AddListener(this, &UIGameButtons::SettingsButton);
    learnButton->onClick.AddListener(this, &UIGameButtons::LearnButton);
    powerUpsButton->onClick.AddListener(this, &UIGameButtons::PowerUpsButton);
    exitGameButton->onClick.AddListener(this, &UIGameButtons::ExitGame);
    alliesSelectionButton->onClick.AddListener(this, &UIGameButtons::ToggleAllies);
    chatButton->onClick.AddListener(this, [] { Data_Chat::Reference->GetChat(); });
    viewerButton->onClick.AddListener(this, [] {
        // The viewer opens either way; the tutorial's answer decides only whether the press counts
        // as its step.
        if (TutorialAllows("viewer")) GameTutorial::Reference->ExecutePlayerAction();
        States_Chat::Reference->OpenViewerState();
    });
    tutorialSkipButton->onClick.AddListener(this, [] {
        if (GameTutorial::Reference) GameTutorial::Reference->SkipTutorial();
    });
    switchToGlobalChatButton->onClick.AddListener(this, [] { States_Chat::Reference->OpenChatState("On Global"); });
    switchToGameChatButton->onClick.AddListener(this, [] { States_Chat::Reference->OpenChatState("On"); });
}

// A match can turn out to be a tutorial after the bar has started. During one, the tutorial shows and hides it.
void UIGameButtons::OnFrame() {
    if (!GameState::Reference || !GameState::Reference->isTutorialGame) tutorialSkipButton->SetActive(false);
}

void UIGameButtons::ButtonSound() {
    SoundController::Play(Strings::sound_ButtonClick, Mixers::ui());
}

void UIGameButtons::SettingsButton() {
    // ExitGame and CloseSettingsMenu look at this object, so it has to be active as well as the
    // state open.
    settingsMenuObj->SetActive(true);
    uiStates->OpenState("settings");
    ButtonSound();
}

void UIGameButtons::PowerUpsButton() {
    uiStates->OpenState("powerUps");
    ButtonSound();
}

void UIGameButtons::LearnButton() {
    if (InTutorial() && !TutorialAllows("learn")) return;
    uiStates->OpenState("learn");
    ButtonSound();
}

void UIGameButtons::RefreshButton() {
    if (InTutorial() && !TutorialAllows("refresh")) return;
    ButtonSound();
    forceReconnect->Reconnect();
    uiStates->CloseAll();
}

void UIGameButtons::CloseSettingsMenu() {
    // The player's every draw comes here too, mostly with nothing to close.
    const bool wasOpen = settingsMenuObj->IsActive() || !uiStates->currentState.isEmpty();
    // Both are closed only after wasOpen is taken, since afterwards neither would show whether the
    // sound is due.
    settingsMenuObj->SetActive(false);
    uiStates->CloseAll();
    if (wasOpen) SoundController::Play(Strings::sound_ButtonNegative, Mixers::ui());
}

void UIGameButtons::ExitGame() {
    if (!settingsMenuObj->IsActive()) return;
    ButtonSound();
    // A tutorial returns straight to the menus, while a match is quit through GameState.
    if (GameState::Reference->isTutorialGame)
        MatchResults::Reference->TransitionToMenus();
    else
        GameState::Reference->QuitMatch();
}

void UIGameButtons::AskToStopWatching() {
    // The answer can come after this component is gone, so the callback holds a Ref and tests it
    // before use.
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Exit Spectator?", "Do you want to stop watching this game?",
        [self = Ref(this)] {
            if (self) self->ExitSpectatorGame();
        },
        MessageWindow::Dismiss, MessageAnswers::yesNo);
}

void UIGameButtons::ExitSpectatorGame() {
    GameState::Reference->SafeQuitMatch();
}

// In a match this only asks for the score; in a tutorial it opens the window itself, with no
// request, and counts as the player's step.
void UIGameButtons::ShowScore() {
    if (!GameState::Reference->isTutorialGame) return Data_ScoreTracker::Reference->GetScore();
    Menu::Reference->OpenModal(Strings::modal_ScoreTracker);
    if (GameTutorial::Reference) GameTutorial::Reference->ExecutePlayerAction();
}

void UIGameButtons::ToggleAllies() {
    // The state is read after the call that changes it, so "on" means that the window has just
    // opened and needs fresh counts; closing it asks for nothing.
    auto& board = *Gameboard::Reference;
    board.ShowAlliesSelectionWindow();
    // The answer brings the piles' counts.
    if (board.allyStates->currentState == "on") ViewPiles::Reference->_GetPileData();
}
