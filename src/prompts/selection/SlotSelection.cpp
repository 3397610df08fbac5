/*
 * Switches the markers of the city spaces on and off. Showing goes through SetShown, which drops
 * indices without a marker and destroyed spaces, so callers need not check either.
 */
#include "prompts/selection/SlotSelection.h"

#include "board/model/Gameboard.h"

namespace {
/// Clear of the card in the space.
constexpr QVector3D kAboveSpace{0, 0.2f, 0};
}  // namespace

void SlotSelection::SetShown(int space, bool shown) {
    const Gameboard& table = *Gameboard::Reference;
    if (!markers.HasIndex(space) || table.destroyedCity.ValueOr(space) != 0) return;
    if (shown) markers[space]->SetPosition(table.citySlots[space]->Position() + kAboveSpace);
    markers[space]->SetActive(shown);
}

void SlotSelection::ShowAll(bool shown) {
    for (int space = 0; space < markers.size(); ++space) SetShown(space, shown);
}

void SlotSelection::ShowAdjacent(int index) {
    // At either end of the city one neighbour does not exist; index 0 asks for -1, which SetShown
    // ignores.
    SetShown(index - 1, true);
    SetShown(index + 1, true);
}

void SlotSelection::ShowAllButIndex(int index) {
    for (int space = 0; space < markers.size(); ++space) SetShown(space, space != index);
}

void SlotSelection::Show(const List<int>& spaces) {
    // Bypasses SetShown so that the marker of a destroyed space is switched off too.
    for (const auto& marker : markers) marker->SetActive(false);
    for (const int space : spaces) SetShown(space, true);
}
