/*
 * Builds the strip from the board's played row and undoes it again. Setup hides the hand while the
 * strip is up, and Reset shows the played cards and sends them home.
 */
#include "prompts/panels/SelectFromPlayed.h"

#include "board/model/Gameboard.h"
#include "match/player/Player.h"

void SelectFromPlayed::Setup() {
    const List<Card> played = Gameboard::Reference->played;
    ShowPlayedCards();
    MakeRoomFor(played.size());
    // The old cells are set aside first and destroyed once their successors stand in playedCells.
    Cells oldCells = std::exchange(playedCells, {});
    for (const Card& card : played) playedCells.push_back(SpawnCell(card));
    DestroyCells(oldCells);
    SetCardsActive(Gameboard::Reference->hand, false);
}

void SelectFromPlayed::Reset() {
    ShowPlayedCards();
    MoveCardsBackToPlayed();
}

void SelectFromPlayed::ShowPlayedCards() {
    SetCardsActive(Gameboard::Reference->played, true);
}

void SelectFromPlayed::MoveCardsBackToPlayed() {
    for (const Card& card : Gameboard::Reference->played) {
        if (card.obj) card.obj->SetParent(nullptr);
    }
    // This sends each card home.
    Player::Reference->ReorderPlayed();
}
