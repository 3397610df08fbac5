// What runs each frame, the revealed cards, and leaving the match.

#include "match/state/GameState.h"

#include "board/bar/UIGameButtons.h"
#include "board/glows/CanAttackRecruit.h"
#include "board/model/Gameboard.h"
#include "catalogue/faces/CardTexture.h"
#include "economy/shop/Shop.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/events/Gestures.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "foundation/text/Countdowns.h"
#include "lobby/results/MatchResults.h"
#include "match/player/Player.h"
#include "net/connection/Network.h"
#include "prompts/panels/SelectFromLocation.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/selection/SelectionManager.h"

namespace {

// The defaults are the message: SafeQuitMatch writes an untouched record, so changing one changes
// what the server receives.
struct SaveMatchData {
    bool game = true, quit = true;
};
BOOST_DESCRIBE_STRUCT(SaveMatchData, (), (game, quit))

struct QuitMatchData {
    // Sent as it stands, right after SaveMatchData.
    bool queue = true, quit = true;
};
BOOST_DESCRIBE_STRUCT(QuitMatchData, (), (queue, quit))

/// Keeps a wild number from the server within what an int can count.
constexpr float kLongestTurnSeconds = 1e6f;

// Accepts an empty link, so a scene may leave out the object.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool IsSettingsMenuShown() {
    return UIGameButtons::Reference->settingsMenuObj->IsLive();
}

}  // namespace

void GameState::OnCreated() {
    Reference = this;
    gameBoard = FindAny<Gameboard>();
    player = FindAny<Player>();
    promptManager = FindAny<PromptManager>();
    canAttackRecruit = FindAny<CanAttackRecruit>();
    // The function is static and outlives the match, so it tests Reference before it reads
    // loadingState. Without a match, clicks are not suspended.
    Click::isSuspended = [] { return Reference && Reference->loadingState; };
}

// The controls are set before the turn timer moves, so the end turn button goes dead on the frame
// after the time has run out. The current prompt is null when there is none to time.
void GameState::OnFrame() {
    reconnectingCover->SetActive(Menu::Reference->GetCurrentMenuState() == Strings::menu_Reconnecting);
    UpdateControls();
    if (Prompt* head = promptManager->GetCurrentPrompt()) TimePrompt(*head);
    RunTurnTimer();
}

// Runs every frame and derives the controls from the prompt queue and the turn, so a value set
// elsewhere on these buttons may last only until the next frame.
void GameState::UpdateControls() {
    const bool free = !promptManager->isPromptActive();
    const bool asked = promptManager->isCurrentPromptServer();
    Show(hideDuringPromptObjects, free);
    Show(viewGameboardButton, asked);
    if (asked) CloseProfilePage();

    if (free) {
        player->TryToMakePlayAllInteractable();
        SelectFromLocation::Reference->TryToMakeReorderInteractable();
    } else {
        // During a prompt both buttons are simply off. Otherwise the two calls above decide
        // whether each may be used.
        for (const auto& button : {player->playAllButton, player->reorderButton}) {
            if (button) button->SetInteractable(false);
        }
    }

    Button& endTurn = *gameBoard->endTurnButton;
    // Time that has run out comes before everything else, even in a tutorial.
    if (turnTimer <= 0) return endTurn.SetInteractable(false);
    // In another player's turn and in the tutorial the button keeps the state it has.
    if (!player->isMyTurn() || isTutorialGame) return;
    const Ref<SelectionManager> selected = SelectionManager::currentlySelectedCard;
    // A selected card in the Played state is still being played, and the turn must not end under
    // it.
    const bool playUnderWay = selected && selected->currentState == cardSelectionStates::Played;
    endTurn.SetInteractable(free && !player->playAll && !playUnderWay);
}

// A reveal counts its own timer down to zero, while a prompt with a negative number counts up to
// closeTime. Other prompts have no limit here and wait for an answer. PromptDone comes last in
// either branch, so the prompt is not read after it may have left the queue.
void GameState::TimePrompt(Prompt& prompt) {
    if (prompt.prompt == step::Reveal) {
        prompt.revealTimer -= Clock::FrameTime();
        if (prompt.revealTimer <= 0) promptManager->PromptDone();
    } else if (prompt.prompt < 0) {
        prompt.timer += Clock::FrameTime();
        if (prompt.timer >= prompt.closeTime) promptManager->PromptDone();
    }
}

// The last step can take the timer slightly below zero. ShowTurnTimer then shows 0:00, and the
// test here stops the count.
void GameState::RunTurnTimer() {
    if (turnTimer <= 0 || pauseTime) return;
    turnTimer -= Clock::FrameTime();
    ShowTurnTimer();
}

void GameState::PauseTime(bool pause, std::optional<int> time) {
    pauseTime = pause;
    // Without a time the remaining seconds stay as they were. With 30 and a frame of 0.02 seconds
    // the timer becomes 29.98, which shows as 0:29.
    if (time) turnTimer = *time - Clock::FrameTime();
    ShowTurnTimer();
}

void GameState::ShowTurnTimer() {
    // Clamped before the cast, because converting a float that an int cannot hold is undefined.
    // 125.7 becomes 125 and shows as 2:05, and the upper limit shows as 16666:40.
    const int seconds = static_cast<int>(std::clamp(turnTimer, 0.f, kLongestTurnSeconds));
    const QString text = QString::asprintf("%d:%02d", seconds / 60, seconds % 60);
    gameBoard->timerTxt->SetText(text);
    gameBoard->spectatorTimerText->SetText(text);
}

void GameState::SetCircleTimer(float seconds) {
    // Zero or less leaves the rings as they are; CircleTimerOff is what hides them.
    if (seconds <= 0) return;
    for (const auto& ring : circleTimer) {
        ring->SetActive(true);
        ring->FindBelow<Timer>()->SetNewTimeLimit(seconds);
    }
}

void GameState::CircleTimerOff() {
    for (const auto& ring : circleTimer) ring->SetActive(false);
}

// The newest reveal covers the earlier ones, which wait in revealStack until _ShowNextReveal
// uncovers them.
void GameState::RevealCard(const RevealData& data) {
    revealStack.push_back(data);
    ShowReveal(data);
}

void GameState::ShowReveal(const RevealData& data) {
    ShowOnRevealPage("revealCard", data.revealCard.value_or(""), Qt::BottomEdge);
}

// Drops the reveal on show and returns to the one before it. After A and then B, the first call
// shows A again and the second opens the "selectedCard" page. An empty stack is accepted and opens
// that page too.
void GameState::_ShowNextReveal() {
    if (!revealStack.empty()) revealStack.pop_back();
    if (revealStack.empty()) return revealStates->OpenState("selectedCard");
    ShowReveal(revealStack.back());
}

void GameState::ShowOnRevealPage(const QString& page, const QString& cardName, Qt::Edge from) {
    // The page slides its content back from there.
    constexpr float kOffScreen = 4000;
    // The page has to be open first, since the two lookups below search the current state.
    revealStates->OpenState(page);
    revealStates->GetObjectFromCurrentState("revealedCard")->Find<CardTexture>()->Initialize(cardName);
    revealStates->GetObjectFromCurrentState("content")->SetAnchoredPosition(
        {0, from == Qt::TopEdge ? kOffScreen : -kOffScreen});
}

// Checks for the profile page because UpdateControls calls this on every frame of a server prompt,
// and any other page, such as a reveal, must stay open.
void GameState::CloseProfilePage() {
    if (revealStates->currentState == "profile") revealStates->OpenState("selectedCard");
}

QString GameState::GetIconString(const QString& name) {
    static const QHash<QString, int> kSprites{
        {"GEARLINGS", 0}, {"WAYFARERS", 1}, {"BELACK'S GATE", 2}, {"THAUM-WRIGHTS", 3}, {"THAUMWRIGHTS", 3},
        {"MAGIC", 4},     {"RANGED", 5},    {"SKILL", 6},         {"STRENGTH", 7},      {"INTELLIGENCE", 8},
        {"RECRUIT", 9},   {"ATTACK", 10},   {"LANTERNS", 11},
    };
    // Case does not matter: "Ranged" is looked up as RANGED and gives sprite 5. An unknown name
    // gives an empty string, so the text simply has no icon.
    const auto sprite = kSprites.find(name.toUpper());
    return sprite == kSprites.end() ? QString() : QString("<sprite=%1>").arg(*sprite);
}

void GameState::ExitGame() {
    MessageWindow::Reference->DisplayMessageWithOptions("Disconnect?", "Do you want to dissconect from the game?",
                                                        &GameState::ExitGameConfirm, &GameState::ExitGameDeny,
                                                        MessageAnswers::yesNo);
}

void GameState::ExitGameConfirm() {
    Network::Reference->UngracefulDC();
    MessageWindow::Reference->CloseWindow();
    // The handler is not tied to one GameState, so the match may be gone when the answer comes.
    if (Reference) Reference->isTutorialGame = false;
}

void GameState::ExitGameDeny() {
    MessageWindow::Reference->CloseWindow();
}

void GameState::QuitMatch() {
    // The question can be raised only while the settings menu is open.
    if (!IsSettingsMenuShown()) return;
    // The warning needs both a campaign match and energy actually spent; a campaign match that
    // cost nothing gets the plain question.
    const bool losesEnergy = isCampaignGame && energyUsedToPlayMatch > 0;
    const QString question = losesEnergy ? "Energy was used to play this match, and will not be refilled if you quit."
                                         : "Do you want to quit the game?";
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Quit Game?", question + "\n Any progress made toward Quests will not be saved.", &GameState::QuitMatchConfirm,
        &GameState::QuitMatchDeny, MessageAnswers::yesNo);
    // The energy bar that the menus show on return must hold what the server now counts.
    if (losesEnergy && Shop::Reference) Shop::Reference->GetEnergyStatus();
}

void GameState::QuitMatchConfirm() {
    // Play goes on behind the question and can close the settings menu; the answer still stands.
    if (Reference) Reference->SafeQuitMatch();
    // Yes ends like no, by closing the window and removing its listeners.
    QuitMatchDeny();
}

void GameState::QuitMatchDeny() {
    MessageWindow::Reference->CloseWindow();
    // Keeps this question's answers from staying attached to the window.
    MessageWindow::Reference->RemoveListeners();
}

// Both messages go out, the save first, before the transition to the menus begins.
void GameState::SafeQuitMatch() {
    Network::Reference->SendToGameServer(json::Write(SaveMatchData()));
    Network::Reference->SendToGameServer(json::Write(QuitMatchData()));
    MatchResults::Reference->TransitionToMenus();
    MessageWindow::Reference->CloseWindow();
}
