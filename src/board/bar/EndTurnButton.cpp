/*
 * Turns a press held on the button into the end of the turn, by moving a state machine from idle
 * to holding to ending. A press opens the holding state, and a release before the time is up
 * returns it to idle. TimesUp then steps the tutorial, resets the button or passes the choice to
 * GameState. Once ending, the button stays disabled until Reset.
 */
#include "board/bar/EndTurnButton.h"

#include "engine/platform/Platform.h"
#include "engine/widgets/Button.h"
#include "foundation/audio/SoundController.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "foundation/text/Countdowns.h"
#include "match/state/GameState.h"
#include "match/tutorial/GameTutorial.h"
#include "prompts/queue/PromptManager.h"

namespace {
const QString kIdle = "gametimer", kHolding = "playerholding", kEnding = "ending";
}

bool EndTurnButton::IsEnding() const {
    return states->currentState == kEnding;
}

bool EndTurnButton::IsHolding() const {
    return states->currentState == kHolding;
}

void EndTurnButton::FingerDown() {
    if (myButton->IsInteractable() && !IsHolding()) states->OpenState(kHolding);
}

// Also when the button has stopped being interactable meanwhile: the hold would otherwise run on by itself.
void EndTurnButton::FingerUp() {
    if (!IsHolding()) return;
    states->OpenState(kIdle);
    SoundController::Play(Strings::sound_ButtonNegative, Mixers::ui());
}

void EndTurnButton::OnFrame() {
    // Keeps the timer at zero outside a hold, so that each hold counts from the start.
    if (!IsHolding()) timer->SetTime(0);
}

void EndTurnButton::TimesUp() {
    if (!IsHolding()) return;
    if (GameState::Reference->isTutorialGame) {
        const Ref<GameTutorial> tutorial = GameTutorial::Reference;
        if (!tutorial || !tutorial->PlayerCanInteractUI("endTurn")) return;
        tutorial->CloseHilightStates();
        return tutorial->ExecutePlayerAction();
    }
    // While the current prompt is the server's, a completed hold only puts the button back to
    // idle.
    if (PromptManager::Reference->isCurrentPromptServer()) return Reset();

    // Leaving the holding state comes first: a later release or second TimesUp then returns at
    // once, and the choice is sent once.
    states->OpenState(kEnding);
    myButton->setEnabled(false);
    GameState::Reference->RestChoice();
    if (debugEndTurnCrash) After(1, [this] { DebugEndTurnCrash(); });
}

void EndTurnButton::Reset() {
    if (states->currentState != kIdle) states->OpenState(kIdle);
    myButton->setEnabled(true);
}

void EndTurnButton::DebugEndTurnCrash() {
    if (Platform::IsDebugBuild()) GameState::Reference->EndTurn(false);
}

void EndTurnInput::OnCreated() {
    const auto button = Find<Button>();
    button->onPress.AddListener(this, [] { EndTurnButton::Reference->FingerDown(); });
    button->onRelease.AddListener(this, [] {
        if (EndTurnButton::Reference) EndTurnButton::Reference->FingerUp();
    });
}
