/*
 * Switches between the strip of hand cards, the strip of played cards, the pile viewer and a
 * reorder of the hand. The strips are states of one state machine, and whichever state is open
 * decides what ShowsHand and ShowsPlayed report. A reorder also lives in the prompt queue, so
 * ReorderHand keeps its flag, the open state and its prompt in step. Opening a pile moves the
 * surrounding layouts aside, and LeavePiles puts them back.
 */
#include "prompts/panels/SelectFromLocation.h"

#include "board/panel/MobileUIManager.h"
#include "board/piles/ViewPiles.h"
#include "engine/widgets/Button.h"
#include "foundation/looks/LookAnimators.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/states/States.h"
#include "match/player/Player.h"
#include "prompts/panels/SelectFromHand.h"
#include "prompts/panels/SelectFromPlayed.h"
#include "prompts/queue/PromptManager.h"

bool SelectFromLocation::ShowsHand() const {
    return selectFromHand->Object()->IsActive();
}

bool SelectFromLocation::ShowsPlayed() const {
    return selectFromPlayed->Object()->IsActive();
}

void SelectFromLocation::ReorderHand(bool on) {
    PromptManager& prompts = *PromptManager::Reference;
    if (on) {
        // Setting the flag and testing its old value in one step keeps a repeated call from
        // queueing a second reorder prompt.
        if (std::exchange(reorderHand, true)) return;
        MobileUIManager::ClearSidePanelButtons();
        prompts.AddPrompt(Prompt(step::ReorderHand));
        return states->OpenState("HAND");
    }
    // The server's answer can come after the reorder has made way for a question, whose strip must stay.
    if (!prompts.IsCurrentPrompt(step::ReorderHand) && !reorderHand) return;
    states->CloseAll();
    selectFromHand->ShowPlayed();
    reorderHand = false;
    // The flag alone can lead here while another prompt is current, and that one must not be
    // finished in its place.
    if (prompts.IsCurrentPrompt(step::ReorderHand)) prompts.PromptDone();
}

void SelectFromLocation::TryToMakeReorderInteractable() {
    const auto button = reorderButton ? reorderButton : Player::Reference->reorderButton;
    // During a reorder the button is left as it is.
    if (button && !reorderHand) button->SetInteractable(true);
}

void SelectFromLocation::CloseStates() {
    if (states->currentState.isEmpty()) return;
    // Each strip puts its own cards back as it is hidden.
    states->CloseAll();
    selectFromHand->ShowHandCards();
    selectFromPlayed->ShowPlayedCards();
}

void SelectFromLocation::LeavePiles() {
    for (const auto& layout : positionStateObjects) layout->OpenState("Default");
    ViewPiles::Reference->CloseMenu(false);
}

void SelectFromLocation::OpenPiles() {
    for (const auto& layout : positionStateObjects) layout->OpenState(DeviceInfo::RatioCheck());
    ViewPiles::Reference->OpenMenu();
    ViewPiles::Reference->GetPileData(Player::Reference->id);
}

void SelectFromLocation::_Discard() {
    OpenPiles();
    ViewPiles::Reference->ViewDiscard();
}

void SelectFromLocation::_Victory() {
    OpenPiles();
    ViewPiles::Reference->ViewVictory();
}
