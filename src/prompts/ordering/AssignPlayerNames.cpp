/*
 * The order of the list is the answer, and seats are read from it. OnCreated notes where the
 * plates stand; a move swaps two entries and renumbers the row through Init, which gives both
 * plates a new resting place to glide to once they are not held.
 */
#include "prompts/ordering/AssignPlayerNames.h"

#include "board/model/Card.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Label.h"
#include "match/state/GameState.h"

void PlayerChoice::Init(int i, const QString& n) {
    index = i;
    originalPos = playerNames->originalPositions[i];
    reorderCheck = false;
    if (!n.isEmpty()) name = n;
    NameText()->SetText(name);
}

// The row counts from the right, so a smaller x means a higher index, which Shift calls "right".
void PlayerChoice::MoveAside(bool towardsSmallerX) {
    playerNames->MoveNames(this, towardsSmallerX ? "right" : "left");
}

void AssignPlayerNames::OnCreated() {
    // Positions must be gathered first, because ShowNames reaches Init, which looks up
    // originalPositions[i].
    for (const auto& choice : playerNameObjects) {
        choice->playerNames = this;
        originalPositions.push_back(choice->Object()->Position());
    }
    ShowNames(test && Platform::IsDebugBuild() ? Names{"Player 1", "Player 2", "Player 3"} : Names());
}

void AssignPlayerNames::ShowNames(const List<QString>& namesArray) {
    names.Append(namesArray);
    for (int i = 0; i < playerNameObjects.size(); ++i) playerNameObjects[i]->Init(i, names.ValueOr(i));
}

void AssignPlayerNames::MoveNames(PlayerChoice* choice, const QString& moveDirection) {
    if (!RowEntry::Shift(playerNameObjects, choice, moveDirection)) return;
    for (int i = 0; i < playerNameObjects.size(); ++i) playerNameObjects[i]->Init(i, {});
}

List<int> AssignPlayerNames::GetPlayerOrder() {
    testReorder.assign(board::kSeats, 0);
    for (int i = 0; i < std::min(playerNameObjects.size(), board::kSeats); ++i) {
        const PlayerChoice& choice = *playerNameObjects[i];
        // "Button_3" gives seat 3. The seat belongs to the object, so it travels with the plate
        // through every swap.
        const int seat = choice.Object()->Name().section("Button_", 1).toInt();
        if (choice.name.isEmpty()) {
            testReorder[i] = -1;
        } else if (seat < GameState::Reference->names.size()) {
            testReorder[i] = seat;
        }
    }
    return testReorder;
}
