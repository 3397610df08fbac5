// The server's questions, and the events of the board that wait their turn in the prompt queue.

#include "board/model/Gameboard.h"
#include "match/dispatch/Routes.h"
#include "match/scene/GameScene.h"
#include "match/state/GameState.h"
#include "match/tutorial/GameTutorial.h"
#include "prompts/factory/CreatePrompts.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/widgets/BadActionMessage.h"

namespace {

/// The discard before the first turn, which a server can ask for before it announces the match.
constexpr int kSetUpBonusPrompt = 87;
// Begins the log lines of both early handlers, one followed by the prompt number and the other by
// the full message.
const QString kTooEarly = "PREGAME: prompt message but game scene isn't loaded: ";

void KeepForNextMatch(const QString& message) {
    // While a match loads, the gate has kept it already.
    if (!GameScene::Reference->loadingGameScene) GameScene::Reference->pregameMessages.push_back(message);
}

void OnEarlyPrompt(const QString& message) {
    // The message is parsed just to learn its number; what may be kept is the original text.
    const int number = json::Read<Prompt>(message).prompt;
    LogLine(kTooEarly + QString::number(number));
    // Prompt 87 is kept for the coming match. Any other number, say 12, is logged and then
    // dropped.
    if (number == kSetUpBonusPrompt) KeepForNextMatch(message);
}

void OnEarlyEndTurnWaiting(const QString& message) {
    LogLine(kTooEarly + message);
    // Kept without a test of its content, unlike an early prompt.
    KeepForNextMatch(message);
}

void OnPrompt(const QString& message) {
    // A question of the script takes the place of whatever the step had lit up.
    if (GameState::Reference->isTutorialGame && GameTutorial::Reference) GameTutorial::Reference->CloseHilightStates();
    // The text goes on unparsed, so the prompt can carry the whole server message.
    CreatePrompts::Reference->AddServerPrompt(message);
}

void OnEndOfPrompts(const QString& message) {
    // The route has Gate::None, so the message may come when there is no prompt queue to end.
    if (!PromptManager::Reference) return;
    // The rest prompt is ended by a call of its own after the others.
    PromptManager::Reference->EndAllPrompts(message);
    PromptManager::Reference->EndRestPrompt();
}

void OnAddToVictory(const AddToVictory& data) {
    CreatePrompts::Reference->AddToVictoryPrompt(data);
    // The prompt is added in any case; a message without a victory total leaves the points alone.
    if (!data.victory) return;
    // Queued points are superseded before the new total reaches the board, so that an older value
    // still waiting does not overwrite it.
    GameState::Reference->SupersedeQueuedPoints(*data.victory);
    Gameboard::Reference->UpdatePlayerVictoryPoints(*data.victory);
}

void OnBystandersPrompt(const DebugBystanderData& data) {
    CreatePrompts::Reference->AddBystanderPrompt(data.bystanders, 0, "");
}

void OnFight() {
    // A spectator gets neither the effect nor the fightPromptWasShown mark.
    if (GameState::Reference->gameStateData.isSpectator) return;
    CreatePrompts::Reference->AttackFX("");
    GameState::Reference->fightPromptWasShown = true;
}

void OnAddTactic(const AddTacticToMastermindData& data) {
    Gameboard::Reference->AddTacticToMasterMind(0);
    // unread names the fields that were sent but could not be read. With such a tacticsCount the
    // tactic is still added, but the mastermind's count is not overwritten with a number nobody
    // sent.
    if (!data.unread.Has(u"tacticsCount")) CreatePrompts::Reference->UpdateMastermindTactic(data.tacticsCount);
}

// The fourth column, filled for prompt and endTurnWaiting, handles a message that comes before the
// match scene is loaded. Gated rows without it have no such fallback here. Rows with Gate::None
// can run outside a match, so their handlers have to allow for that. ambush has no handler.
const Routes kRoutes{
    {"prompt", Gate::Match, OnPrompt, OnEarlyPrompt},
    {"endTurnWaiting", Gate::Match, To<&CreatePrompts::EndTurnWaiting>, OnEarlyEndTurnWaiting},
    {"endPrompt", Gate::Match, To<&PromptManager::EndPrompt>},
    {"endOfPrompts", Gate::None, OnEndOfPrompts},
    {"checkForActivePrompts", Gate::None, To<&PromptManager::ActivePromptsCallback>},
    {"canKO", Gate::None, To<&BadActionMessage::Message>},

    {"updateCity", Gate::Match, To<&CreatePrompts::UpdateCity>},
    {"updateHq", Gate::Match, To<&CreatePrompts::UpdateHq>},
    {"setHq", Gate::Match, To<&CreatePrompts::SetHQ>},
    {"schemeTwist", Gate::Match, To<&CreatePrompts::SchemeTwist>},
    {"villainEscape", Gate::Match, To<&CreatePrompts::VillainEscapePrompt>},
    {"villainDeckDraw", Gate::Match, To<&CreatePrompts::VillainDeckDraw>},
    {"masterstrike", Gate::Match, To<&CreatePrompts::MasterStrike>},
    {"captureHostage", Gate::Match, To<&CreatePrompts::CaptureHostage>},
    {"discardHand", Gate::Match, To<&CreatePrompts::DiscardHand>},
    {"addToDiscard", Gate::Match, To<&CreatePrompts::AddToDiscardPrompt>},
    {"addToVictory", Gate::Match, To<OnAddToVictory>},
    {"bystandersPrompt", Gate::Match, To<OnBystandersPrompt>},
    {"fight", Gate::Match, To<OnFight>},
    {"adjustedAttackRecruit", Gate::Match, To<&CreatePrompts::AdjustAttackRecruit>},
    {"canAttackRecruit", Gate::Match, To<&CreatePrompts::CanAttackRecruit>},
    {"addTacticToMastermind", Gate::Match, To<OnAddTactic>},
    {"destroyCardPrompt", Gate::None, To<&CreatePrompts::DestroyCard>},
    {"displayPromptMessage", Gate::None, To<&CreatePrompts::DisplayPromptMessage>},
    {"feast", Gate::None, To<&CreatePrompts::Feast>},
    {"focusResponse", Gate::None, To<&CreatePrompts::FocusResponse>},
    {"portal", Gate::None, To<&CreatePrompts::Portal>},
    {"shuffleDeck", Gate::None, To<&CreatePrompts::ShuffleDeckPrompt>},
    {"ambush", Gate::None, nullptr},
};

}  // namespace
