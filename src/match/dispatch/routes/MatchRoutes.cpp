// The start and end of a match, its turns, and the local player's cards and points.

#include "board/model/Gameboard.h"
#include "lobby/results/MatchResults.h"
#include "lobby/score/Stat_Score.h"
#include "match/dispatch/MessageHandler.h"
#include "match/dispatch/Routes.h"
#include "match/player/Player.h"
#include "match/records/MenuRecords.h"
#include "match/scene/GameScene.h"
#include "match/state/GameState.h"
#include "net/connection/Network.h"
#include "prompts/queue/PromptManager.h"

namespace {

void OnFoundGame(const QueueValidation& data) {
    // A reply with foundGame false is dropped, and the search goes on undisturbed as far as this
    // handler is concerned.
    if (data.foundGame) GameScene::Reference->MatchFound();
}

void OnGameSetup(const QString& message) {
    // Keeps the setup as raw text without parsing it; a second gameSetup replaces the first.
    GameScene::Reference->gameStartMessage = message;
}

void OnFirstTurn(const QString& message) {
    // With the board set up, the turn is parsed and started at once. Otherwise the whole message
    // travels in a queued prompt, so this handler takes raw text and not a parsed record.
    if (GameState::Reference->isGameSetup()) return GameState::Reference->FirstTurn(json::Read<GSData>(message));
    // The opening is still playing, and the board that the turn needs is queued behind it.
    Prompt firstTurn(step::FirstTurn);
    firstTurn.fullServerMessage = message;
    PromptManager::Reference->AddPrompt(firstTurn);
}

void OnNextTurn(const NTData& data) {
    if (data.nextTurn) GameState::Reference->NextTurn(data);
}

void OnAttackResponse(const ARData& data) {
    // The response itself is applied before the held villagers are set from the same record.
    GameState::Reference->AttackResponse(data);
    GameState::Reference->SetHeldVillagers(data);
}

void OnRevealCard(const RevealData& data) {
    if (data.revealCard) GameState::Reference->RevealCard(data);
}

void OnPauseTime(const PauseTime& data) {
    // The route has Gate::None, so the message can come when no GameState exists. The same reason
    // lies behind the Player tests in OnRestCheck, OnUpdatePoints and OnWellSpent.
    if (GameState::Reference) GameState::Reference->PauseTime(data.pause, data.unread.Given(u"time", data.time));
}

void OnRestCheck(const RestCheck& data) {
    if (Player::Reference) Player::Reference->canRest = data.restCheck;
}

void OnComboPlayed(const PCData& data) {
    // Starts the holding of messages, so that the play the combo belongs to can go ahead of them.
    if (data.comboPlayed) MessageHandler::Reference->ReorderMessages();
}

void OnPlayAll(const QString& message) {
    const auto data = json::Read<PlayAllData>(message);
    MessageHandler& handler = *MessageHandler::Reference;
    // True when all three flags are false, which is the case of a play being announced instead of
    // play-all starting, ending or being refused.
    const bool announcesPlay = !data.playAll && !data.unplayableCards && !data.cantPlayAll;
    // Holding starts just for an announced play, with cards in hand and no holding under way. With
    // three cards in hand and all flags false the message is held; with an empty hand the same
    // message goes to SetPlayAll(false).
    if (!announcesPlay || Gameboard::Reference->hand.empty() || handler.reOrderMessages) {
        return Player::Reference->SetPlayAll(data.playAll);
    }
    // Holding begins before the message is stored, so nothing ReorderMessages does to the list can
    // lose this entry.
    handler.ReorderMessages();
    handler.reOrderedMessages.push_back(message);
}

void OnCloneCard(const PCData& data) {
    // A name that is given but cannot be read still adds a card, which keeps its place in the row, empty.
    if (!data.cardName && !data.unread.Has(u"cardName")) return;
    Player& player = *Player::Reference;
    // These two go back to their piles when they are played.
    if (data.cardName != "Gunnvar" && data.cardName != "Ondria") player.AddToPlayed(data.cardName.value_or(""));
    // The points are applied even for the two cards that are not added to the played row.
    player.SetAttack(data.unread.Given(u"attack", data.attack), true);
    player.SetRecruit(data.unread.Given(u"recruit", data.recruit), true);
}

void OnDrawCard(const DCData& data) {
    if (data.drawCard) Player::Reference->DrawCards(data.cards);
}

void OnReceiveCard(const ReceiveCardFromPlayerData& data) {
    // The single name is wrapped in a list so that a card from another player takes the same path
    // as an ordinary draw.
    if (data.receiveCardFromPlayer) Player::Reference->DrawCards(Names{data.cardName});
}

void OnClearDiscard(const NHData& data) {
    // Empties the whole discard pile, not one card; OnDestroyCard is the route for a single card.
    if (data.cleardiscard) Player::Reference->DestroyCards(Gameboard::Reference->discard);
}

void OnDestroyCard(const DestroyCard& data) {
    if (data.destroyCard) Player::Reference->DestroyCard(data);
}

void OnReorderHand(const ReorderHandData& data) {
    // Has no flag to test, so each reorderHand message is checked against the hand.
    Player::Reference->ReorderHandCheck(data.hand);
}

void OnResetDoppelGanger(const ResetDoppelGanger& data) {
    if (data.resetDoppelGanger) Player::Reference->ResetDoppelGanger(data);
}

void OnUpdatePoints(const PlayerAttackRecruitData& data) {
    if (Player::Reference)
        Player::Reference->SetStats(data.unread.Given(u"recruit", data.recruit),
                                    data.unread.Given(u"attack", data.attack), true);
}

void OnWellSpent(const WellSpentData& data) {
    if (Player::Reference) Player::Reference->SetWellSpent(data.wellSpent);
}

void OnAddAttack(const DebugCheats& data) {
    // SetAttack stores what it is given, so the number received becomes the new total. With 5
    // shown and 8 received the bar reads 8, not 13. OnAddRecruit works the same way.
    Player::Reference->SetAttack(data.unread.Given(u"addAttack", data.addAttack), true);
}

void OnAddRecruit(const DebugCheats& data) {
    Player::Reference->SetRecruit(data.unread.Given(u"addRecruit", data.addRecruit), true);
}

// Answers at once with a mastermind attack. It bypasses Player::AttackMasterMind, so canRequest is
// neither tested nor cleared.
void OnFloodOfFear() {
    Network::Reference->SendToGameServer(R"({"game": true, "attackMastermind": true })");
}

// Gate::Match guards the handlers that use GameState, Player or Gameboard without a null test,
// such as OnNextTurn and OnDrawCard. Before loosening a gate, give the handler the test that
// OnRestCheck has. gameSetup and foundGame stay ungated because they come before the match is
// loaded. copyCard has no handler.
const Routes kRoutes{
    {"gameSetup", Gate::None, OnGameSetup},
    {"foundGame", Gate::None, To<OnFoundGame>},
    {"spectatorQuit", Gate::None, To<&GameScene::UnloadGameSceneSpectator>},
    {"firstTurn", Gate::Match, OnFirstTurn},
    {"nextTurn", Gate::Match, To<OnNextTurn>},
    {"attackResponse", Gate::Match, To<OnAttackResponse>},
    {"recruitResponse", Gate::Match, To<&GameState::RecruitResponse>},
    {"revealCard", Gate::Match, To<OnRevealCard>},
    {"pauseTime", Gate::None, To<OnPauseTime>},
    {"updateScore", Gate::None, To<&Stat_Score::UpdateScore>},
    {"stats", Gate::Match, To<&MatchResults::SetStats>},
    {"gameOver", Gate::Match, To<&GameState::GameOver>},

    {"restCheck", Gate::None, To<OnRestCheck>},
    {"playCard", Gate::Match, To<&Player::PlayCard>},
    // Only a match can bring the play that ends the holding, so outside one nothing would ever be heard again.
    {"comboPlayed", Gate::Match, To<OnComboPlayed>},
    {"playAll", Gate::Match, OnPlayAll},
    {"cloneCard", Gate::Match, To<OnCloneCard>},
    {"drawCard", Gate::Match, To<OnDrawCard>},
    {"receiveCardFromPlayer", Gate::Match, To<OnReceiveCard>},
    {"newHand", Gate::Match, To<&Player::NewHand>},
    {"discardCard", Gate::Match, To<&Player::DiscardCard>},
    {"clearDiscard", Gate::Match, To<OnClearDiscard>},
    {"koCard", Gate::Match, To<&Player::KOCard>},
    {"destroyCard", Gate::Match, To<OnDestroyCard>},
    {"reorderHand", Gate::Match, To<OnReorderHand>},
    {"resetDoppelGanger", Gate::Match, To<OnResetDoppelGanger>},
    {"updateAttackRecruit", Gate::None, To<OnUpdatePoints>},
    {"wellSpent", Gate::None, To<OnWellSpent>},
    {"addAttack", Gate::Match, To<OnAddAttack>},
    {"addRecruit", Gate::Match, To<OnAddRecruit>},
    {"floodOfFear", Gate::None, To<OnFloodOfFear>},
    {"copyCard", Gate::Match, nullptr},
};

}  // namespace
