/*
 * Exchanges gesture components on the city, the mastermind and the HQ when a prompt starts and
 * ends. Both directions go through Swap; the way back also has to give the drag gesture its
 * originalPos, since the component may be newly made and would not know where its card belongs.
 */
#include "prompts/panels/SelectFromBoard.h"

#include "board/model/Gameboard.h"
#include "prompts/gestures/Drag.h"
#include "prompts/panels/SelectCardForPrompt.h"

namespace {

/// Returns the new component, or the one that the card had already.
template <class Old, class New>
Ref<New> Swap(SceneObject& card) {
    // Every old gesture goes, but a new one is added only if the card has none, so repeating a
    // swap does not double it.
    for (const auto& old : card.FindAll<Old>()) old->Destroy();
    const auto present = card.Find<New>();
    return present ? present : card.Add<New>();
}

template <class Gesture>
void OfferAll(const List<Card>& cards) {
    for (const Card& card : cards) {
        // A space without a card is passed over.
        if (card.obj) Swap<Gesture, SelectCardForPrompt>(*card.obj);
    }
}

}  // namespace

void SelectFromCity::AddPromptSelection() {
    OfferAll<DragVillain>(Gameboard::Reference->cityList);
}

void SelectFromCity::RemovePromptSelection() {
    for (const Card& card : Gameboard::Reference->cityList) {
        if (card.obj) Swap<SelectCardForPrompt, DragVillain>(*card.obj)->originalPos = card.obj->Position();
    }
}

void SelectFromCityMastermind::AddPromptSelection() {
    // The city is handled by the base class, and the mastermind is added to it only if there is
    // one.
    SelectFromCity::AddPromptSelection();
    if (const auto card = Gameboard::Reference->mastermind) Swap<DragMasterMind, SelectCardForPrompt>(*card);
}

void SelectFromCityMastermind::RemovePromptSelection() {
    SelectFromCity::RemovePromptSelection();
    const Gameboard& table = *Gameboard::Reference;
    if (!table.mastermind) return;
    // The resting place is that of the slot, wherever the card itself stands at this moment.
    Swap<SelectCardForPrompt, DragMasterMind>(*table.mastermind)->originalPos = table.mastermindSlot->Position();
}

void SelectFromHQ::AddPromptSelection() {
    OfferAll<DragHero>(Gameboard::Reference->hqList);
}

void SelectFromHQ::RemovePromptSelection() {
    const Gameboard& table = *Gameboard::Reference;
    // Counted by index because hqList and hqSlots run in parallel: the card at 2 belongs to slot
    // 2.
    for (int slot = 0; slot < table.hqList.size(); ++slot) {
        const auto card = table.hqList[slot].obj;
        if (card) Swap<SelectCardForPrompt, DragHero>(*card)->originalPos = table.hqSlots[slot]->Position();
    }
}
