/*
 * Shows the card piles and keeps their contents current. The request methods ask the server for
 * piles, the Spawn methods rebuild a grid from a list of card names, and the View methods choose
 * which grid is open. Filling and viewing are separate, so opening a pile shows the cells spawned
 * last. OpenMenu and CloseMenu switch the scroll view and the viewer's camera together, while the
 * game board button pauses only the camera and the prompt cards and later restores them.
 */
#include "board/piles/ViewPiles.h"

#include "board/model/Gameboard.h"
#include "catalogue/faces/CardTexture.h"
#include "engine/core/Templates.h"
#include "engine/stage/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/states/States.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "match/tutorial/GameTutorial.h"
#include "net/connection/Network.h"
#include "prompts/panels/SelectCardForPrompt.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/selection/SelectionManager.h"

namespace {

struct PilesRequest {
    bool game = true, getPiles = true;
    int playerId = 0;
};
BOOST_DESCRIBE_STRUCT(PilesRequest, (), (game, getPiles, playerId))

struct EscapePileRequest {
    bool game = true, getEscapePile = true;
    int playerId = 0;
};
BOOST_DESCRIBE_STRUCT(EscapePileRequest, (), (game, getEscapePile, playerId))

/// Upright in its cell, leaning back a little.
const QQuaternion kInCell = Euler(95, 180, 0);

void DestroyCells(List<Ref<SceneObject>>& cells) {
    // The list is emptied up front, so it holds no cell that is being destroyed. Null entries are
    // the places AddCells keeps for cards without a name.
    for (const auto& cell : std::exchange(cells, {})) {
        if (!cell) continue;
        cell->SetActive(false);
        cell->Destroy();
    }
}

}  // namespace

void ViewPiles::OnStarted() {
    emptyText->SetActive(false);
}

void ViewPiles::GetPileData(int seat) {
    Network::Reference->SendToGameServer(json::Write(PilesRequest{.playerId = seat}));
    GameState::Reference->SetSentToFalse();
    currentUser->SetText(Gameboard::Reference->names.ValueOr(seat));
}

void ViewPiles::_GetPileData() {
    GetPileData(Player::Reference->id);
}

void ViewPiles::GetEscapePileData(int seat) {
    Network::Reference->SendToGameServerCheck(json::Write(EscapePileRequest{.playerId = seat}));
}

void ViewPiles::SpawnDiscard(const List<QString>& cardNames) {
    // A tutorial's script sends only what is new.
    if (!GameState::Reference->isTutorialGame) DestroyCells(discardCards);
    AddCells(cardNames, discardCards, *discardParent, *discardCount, Picked::ByPlace);
}

void ViewPiles::SpawnVictory(const List<QString>& cardNames) {
    DestroyCells(victoryCards);
    AddCells(cardNames, victoryCards, *victoryParent, *victoryCount, Picked::ByPlace);
}

void ViewPiles::SpawnKO(const List<QString>& cardNames) {
    DestroyCells(koCards);
    AddCells(cardNames, koCards, *koParent, *koCount, Picked::ForPrompts);
}

void ViewPiles::SpawnEscape(const List<QString>& cardNames) {
    DestroyCells(escapeCards);
    AddCells(cardNames, escapeCards, *escapeParent, *escapeCount, Picked::ForPrompts);
}

void ViewPiles::AddCells(const List<QString>& cardNames, List<Ref<SceneObject>>& cells, SceneObject& grid, Label& count,
                         Picked picked) {
    // With the names A, blank, B, ByPlace stores A, null, B, so B is still at index 2. ForPrompts
    // stores just A and B, and each card carries its own SelectCardForPrompt.
    for (const QString& name : cardNames) {
        // A card that could not be read has no cell; where cards are named by their place, it keeps its place.
        if (name.isEmpty()) {
            if (picked == Picked::ByPlace) cells.push_back(nullptr);
            continue;
        }
        const auto cell = Spawn(cardCell, &grid);
        const auto card = Spawn(board::kCardTemplate, cell);
        card->Find<SelectionManager>()->Initialize({}, Uniform(cardScale), kInCell, false);
        card->Find<CardTexture>()->Initialize(name);
        card->SetLocalScale(Uniform(cardScale));
        card->SetLocalRotation(kInCell);
        if (picked == Picked::ForPrompts) card->Add<SelectCardForPrompt>();
        cells.push_back(cell);
    }
    // Blank names are not counted: A, blank, B shows 2, whichever way the cells are kept.
    count.SetNumber(cardNames.size() - std::ranges::count(cardNames, QString()));
}

void ViewPiles::SetDeckSize(int size) {
    for (const auto& label : playerDeck) label->SetNumber(size);
}

void ViewPiles::SetExtra(std::optional<int> villagers, std::optional<int> wounds, std::optional<int> mayors) {
    // A count that is absent leaves its label as it was; zero is a value and is written.
    if (villagers) villagerCount->SetNumber(*villagers);
    if (wounds) woundCount->SetNumber(*wounds);
    if (mayors) mayorCount->SetNumber(*mayors);
}

void ViewPiles::SetCurrentUser(int seat) {
    if (!GameState::Reference) return;
    currentUser->SetText(Gameboard::Reference->names[seat]);
    // Rows are in seat order, so the row with the seat's number is the one that stays visible.
    for (int row = 0; row < playerCells.size(); ++row) playerCells[row]->SetActive(row == seat);
    // Looking at another player opens the viewer; the player's own seat only updates the name and
    // the rows.
    if (seat != Player::Reference->id) OpenMenu();
}

void ViewPiles::OpenMenu() {
    scrollView->SetActive(true);
    viewPilesCamera->SetDrawing(true);
}

void ViewPiles::CloseMenu(bool closedByButton) {
    // Only the player's close button is refused during a server prompt; code that passes false
    // gets past this check, though not past the tutorial's below.
    if (closedByButton && PromptManager::Reference->isCurrentPromptServer()) return;
    if (GameState::Reference && GameState::Reference->isTutorialGame && GameTutorial::Reference) {
        const TutorialState* step = GameTutorial::Reference->CurrentState();
        if (step && step->showPromptAndWords) return;
    }
    scrollView->SetActive(false);
    states->CloseAll();
    emptyText->SetActive(false);
    viewPilesCamera->SetDrawing(false);
}

void ViewPiles::ToggleViewMenu(bool currentState) {
    // True names the pile that is open, so the call goes on to close it; false brings back the
    // last one. The name is copied because opening or closing a pile can change these members
    // while the other overload still reads its reference.
    ToggleViewMenu(QString(currentState ? states->currentState : states->lastCurrentState));
}

void ViewPiles::ToggleViewMenu(const QString& state) {
    if (GameState::Reference && GameState::Reference->isTutorialGame) {
        const Ref<GameTutorial> tutorial = GameTutorial::Reference;
        if (!tutorial || !tutorial->PlayerCanInteractUI(state)) return;
        tutorial->ExecutePlayerAction();
    }
    // Asking for the pile that is already open closes the viewer.
    if (states->currentState.compare(state, Qt::CaseInsensitive) == 0) return CloseMenu(false);

    OpenMenu();
    if (state == "discard") ViewDiscard();
    if (state == "victory") ViewVictory();
    if (state == "ko") ViewKO();
    if (state == "escape") ViewEscape();
}

void ViewPiles::View(const QString& state, const QString& title) {
    states->OpenStateSetVariables(state, {title});
    // The piles share this scroll view, so without the reset one would open at the offset where
    // another was left.
    scrollRect->SetOffset(0);
    emptyText->SetActive(true);
}

void ViewPiles::ViewDiscard() {
    View("discard", "Discard Pile");
}

void ViewPiles::ViewVictory() {
    View("victory", "Victory Pile");
}

void ViewPiles::ViewKO() {
    View("ko", "Ko Pile");
}

void ViewPiles::ViewEscape() {
    View("escape", "Escape Pile");
}

void ViewPiles::ViewDiscardForPrompt(const List<QString>& cardNames) {
    SpawnDiscard(cardNames);
    ViewDiscardForPrompt();
}

void ViewPiles::ViewDiscardForPrompt() {
    OpenMenu();
    View("discardForPrompt", "Discard Pile");
}

void ViewPiles::ViewVictoryForPrompt() {
    OpenMenu();
    View("victoryForPrompt", "Victory Pile");
}

void ViewPiles::ChooseDiscardForPrompt() {
    // Opens at once with the cells already there, and only then asks for the current pile.
    ViewDiscardForPrompt();
    Network::Reference->SendToGameServerCheck(
        QString(R"({"game": true, "getDiscardPile": true, "playerId": %1})").arg(Player::Reference->id));
}

void ViewPiles::_ViewGameBoardButtonDown() {
    // Or-ed in, so that a second press without a release, which finds the camera already off, does
    // not forget that it was on.
    turnCameraBackOn |= viewPilesCamera->IsDrawing();
    viewPilesCamera->SetDrawing(false);
    ShowPromptCards(false);
}

void ViewPiles::_ViewGameBoardButtonUp() {
    // Turns the camera back on only if the press turned it off, and clears the note for the next
    // press.
    if (std::exchange(turnCameraBackOn, false)) viewPilesCamera->SetDrawing(true);
    ShowPromptCards(true);
}

void ViewPiles::ShowPromptCards(bool show) {
    for (const Card& card : PromptManager::Reference->promptCardList)
        if (card.obj) card.obj->SetActive(show);
}
