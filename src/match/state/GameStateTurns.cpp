// From one turn to the next, and to the end of the match.

#include "board/bar/EndTurnButton.h"
#include "board/bar/History.h"
#include "board/glows/CanAttackRecruit.h"
#include "board/model/Gameboard.h"
#include "board/panel/MobileUIManager.h"
#include "board/piles/ViewPiles.h"
#include "board/seats/GameSummary.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/cards/SchemeNumbers.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/widgets/Button.h"
#include "foundation/audio/SoundController.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "lobby/results/MatchResults.h"
#include "match/player/CardObjects.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "match/tutorial/TurnCheckList.h"
#include "net/connection/Network.h"
#include "prompts/factory/CreatePrompts.h"
#include "prompts/queue/PromptManager.h"

namespace {

// Written as JSON by `EndTurn`, which sets `rest` alone; a turn ended with a rest differs from a
// plain one only by that flag.
struct RestSend {
    bool game = true, endTurn = true, rest = false;
};
BOOST_DESCRIBE_STRUCT(RestSend, (), (game, endTurn, rest))

/// The last blow, and the card that decided the match, are still shown.
bool OutlastsTheMatch(const Prompt& prompt) {
    return prompt.prompt == step::AttackEffect || prompt.prompt == step::RevealVillainDeckCard;
}

}  // namespace

// Applies the server's message for a new turn, whoever holds it. The turn's holder is written to
// the player early on, because `ResetSidePanel` at the end asks `isMyTurn` to decide what becomes
// of the selected card.
void GameState::NextTurn(const NTData& data) {
    gameBoard->showAlliesSelectionWindow = false;
    gameStateData.turn = data.playerTurn;
    promptManager->CloseEndTurnWaitingPrompt();
    ResetPlayerForTurn(data);
    EndTurnButton::Reference->Reset();
    if (TurnCheckList::Reference) TurnCheckList::Reference->Reset();
    // A key listed in `unread` marks a figure that did not arrive in usable form, so the tactics
    // on show are kept.
    if (!data.unread.Has(u"tacticsCount")) SetTacticsLeft(data.tacticsCount);
    canAttackRecruit->ClearCanAttackRecruit();
    if (UISchemeManager::CurrentNumber() == schemes::kMasquerade) {
        gameBoard->SetVorrakAttack(data.vorrakAttack);
        gameBoard->UpdateVorrakVillains(data.vorrakVillains);
    }
    DrawVillainOfTurn(data);
    ShowCountsOfTurn(data);
    if (!data.unread.Has(u"turnTimer")) gameBoard->SetTurn(data.turnTimer, true);
    MessageWindow::Reference->CloseWindow();
    ResetSidePanel();
}

// Runs on every player's turn, not only on one's own. `canRest` comes from the message and is read
// again when the turn is ended, where it decides whether the rest question may be asked.
void GameState::ResetPlayerForTurn(const NTData& data) {
    player->canRest = data.restCheck;
    player->teleportWasUsed = false;
    player->canRequest = true;
    player->canPlayFromHand = true;
    player->turn = data.playerTurn;
    player->DiscardPlayedCards();
    player->playedId = 0;
    player->SetWellSpent(false);
    player->SetStats(0, 0, true);
}

// Strikes, twists and villagers do not take a place in the city, so for them the row is laid out
// from the message's own list first. With "Scheme Twist", `SetUpCity` runs and then the draw; any
// other villain name goes straight to the draw.
void GameState::DrawVillainOfTurn(const NTData& data) {
    const bool entersCity = data.villainDraw != "Master Strike" && data.villainDraw != "Scheme Twist" &&
                            !CardDataBase::GetVillagerNames().Contains(data.villainDraw);
    if (!entersCity) gameBoard->SetUpCity(data.city);
    gameBoard->DrawVillainFix(json::Write(VillainDrawOf(data)));
}

void GameState::ShowCountsOfTurn(const NTData& data) {
    // Only the sizes are compared: 5 cards in the message against 4 on the board respawn the pile,
    // 5 against 5 leave it alone. A message without a discard list changes nothing.
    if (data.discard && data.discard->size() != gameBoard->discard.size()) {
        ViewPiles::Reference->SpawnDiscard(*data.discard);
    }
    // A figure that could not be read is no news: what is on show for it stays.
    const auto given = [&](int figure, const char16_t* key) {
        return data.unread.Has(key) ? std::nullopt : std::optional(figure);
    };
    const std::optional<int> villains = given(data.vDeckCount, u"vDeckCount");
    const std::optional<int> heroes = given(data.hDeckCount, u"hDeckCount");
    const std::optional<int> schemes = given(data.schemeCount, u"schemeCount");
    CreatePrompts& prompts = *CreatePrompts::Reference;
    if (villains) prompts.UpdateVillainDeckStat(*villains);
    if (heroes) prompts.UpdateHeroDeckStat(*heroes);
    if (schemes) prompts.UpdateSchemeStat(*schemes);
    // Deck counts are filed by player id, and this takes the local player's. A figure that counts
    // as none is handed on as no value, so it is not passed to the summary as a number.
    const int deck = data.pDeckCounts.ValueOr(player->id);
    gameBoard->gSummary->SetUp({.villainDeck = villains,
                                .heroDeck = heroes,
                                .playerDeck = Figures::IsNone(deck) ? std::nullopt : std::optional(deck),
                                .villainEscape = given(data.escapedCount, u"escapedCount"),
                                .twistReveal = schemes,
                                .masterStrike = given(data.MasterCount, u"MasterCount")});
}

// The selection is kept in a local reference because it is dropped and then set again. On another
// player's turn the card stays in the side panel that way, though its buttons go; on one's own
// turn it is only told that it was not played.
void GameState::ResetSidePanel() {
    const Ref<SelectionManager> selected = SelectionManager::currentlySelectedCard;
    if (selected) selected->NotPlayed();
    CloseProfilePage();
    if (selected && !player->isMyTurn()) {
        MobileUIManager::DeselectCard();
        MobileUIManager::SetSelectedCard(selected, true);
    }
    MobileUIManager::ClearSidePanelButtons();
}

void GameState::ForceLogoutTest() {
    Network::Reference->LogInAfterSocketException();
}

void GameState::RestChoice() {
    // While `playAll` is set, a press only resets the button: nothing is sent and the turn goes
    // on.
    if (player->playAll) return EndTurnButton::Reference->Reset();
    gameBoard->endTurnButton->SetInteractable(false);
    SoundController::Play(Strings::sound_EndTurn, Mixers::ui());
    // The button is already off here, so the turn cannot be ended a second time while the question
    // is open. Without wounds in hand, or without leave to rest, there is nothing to ask and the
    // turn ends at once.
    if (player->canRest && gameBoard->WoundsInHand()) return promptManager->AddPrompt(Prompt(step::RestChoice));
    EndTurn(false);
}

// Does nothing outside one's own turn, so a late answer to the rest question sends no message and
// writes no history.
void GameState::EndTurn(bool restChoice) {
    if (!player->isMyTurn()) return;
    History::AddToHistory("", "End Turn", -1);
    Network::Reference->SendToGameServerCheck(json::Write(RestSend{.rest = restChoice}));
    gameBoard->endTurnButton->SetInteractable(false);
    MobileUIManager::ClearSidePanelButtons();
    if (restChoice) SoundController::Play(Strings::sound_WoundKO, Mixers::cardFX());
}

// Takes the first result only; `gameOver` makes later ones return at once. The old prompts are
// dropped before the result prompts are made, since the sweep would otherwise remove those too.
void GameState::GameOver(const ::GameOver& data) {
    if (gameOver) return;
    DropPromptsForGameOver();
    // A villain under attack is hidden, but the mastermind stays on the board.
    if (player->attackedVillain && player->attackedVillain != gameBoard->mastermind) {
        player->attackedVillain->SetActive(false);
    }

    CreatePrompts& prompts = *CreatePrompts::Reference;
    // A tie is tested first, so a message with both `tie` and `win` set is shown as a tie.
    if (data.tie) {
        prompts.GameOverTie(data);
    } else if (data.win) {
        prompts.GameOverDestroyMastermind(data);
        prompts.GameOverWin(data);
    } else {
        prompts.GameOverLose(data);
    }
    gameOver = true;
}

// Clears the queue but for the two kinds that outlast the match. With a choice at the head, then
// an attack effect, then another choice, the last is removed first and the head is finished
// afterwards, which leaves the attack effect alone in the queue.
void GameState::DropPromptsForGameOver() {
    const Prompt* head = promptManager->GetCurrentPrompt();
    promptManager->promptList.RemoveIf(
        [head](const auto& prompt) { return prompt.get() != head && !OutlastsTheMatch(*prompt); });
    // The head is finished rather than removed, or its screen and cards would stay under the results.
    if (head && !OutlastsTheMatch(*head)) promptManager->PromptDone();
}

// The results page is opened before it is filled, through the nearest `States` above it in the
// scene.
void GameState::ShowMatchResults(const ::GameOver& data) {
    MatchResults& results = *MatchResults::Reference;
    results.Object()->FindAbove<States>()->OpenState("MatchResults");
    results.SetGameResults(data, names);
}
