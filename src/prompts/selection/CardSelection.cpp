/*
 * Keeps one frame on the selected card and passes its button on to that card. OnLateFrame reads
 * the caption from the side panel and publishes it, and TakeOffer then runs the action that fits
 * the card's location and the prompt. ChangeSelectionMask closes the board to selection while a
 * window covers it.
 */
#include "prompts/selection/CardSelection.h"

#include "board/model/Card.h"
#include "board/panel/MobileUIManager.h"
#include "engine/stage/StageObject.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "prompts/selection/SelectionManager.h"

namespace {

/// The caption of the side panel's action button, while it has one.
QString SidePanelOffer() {
    const States& lines = *MobileUIManager::Reference->states;
    // The caption is read only while the button's state is on; otherwise there is no offer.
    if (!lines.IsStateOn("actionButton")) return {};
    return lines.GetObjectFromState("actionButton", "actionButtonText")->FindBelow<Label>()->Text();
}

}  // namespace

void CardSelection::Initialize(SceneObject* obj, const QString& state) {
    // A second call for the same object clears the card, which unparents the frame and turns it
    // off.
    card = card == obj ? nullptr : obj;
    Object()->SetParent(card);
    if (!card) return states->OpenState("Off");
    Object()->SetSize(card->Size());
    Object()->SetLocalScale({1, 1, 1});
    // Upright on a card, which is half turned, as on a deck, which is not.
    Object()->SetLocalRotation(card.As<StageObject>()->halfTurned ? board::kFaceUp : QQuaternion());
    Object()->SetLocalPosition({});
    states->OpenState(state);
}

void CardSelection::OnLateFrame() {
    const auto selection = card ? card->Find<SelectionManager>() : nullptr;
    const bool isSelected = selection && selection->currentState == cardSelectionStates::Selected;
    const QString offer = isSelected && !selection->ReorderingHand() ? SidePanelOffer() : QString();
    const bool inFan = isSelected && selection->currentLocation == location::Hand && !selection->RespondingToPrompt();
    // This runs on every frame, so the signal is sent only when the caption or the fan flag
    // differs from the last one published.
    if (offer == offer_ && inFan == inFan_) return;
    offer_ = offer;
    inFan_ = inFan;
    emit changed();
}

void CardSelection::TakeOffer() {
    const auto selection = card ? card->Find<SelectionManager>() : nullptr;
    if (!selection) return;
    const location place = selection->currentLocation;
    // Only the side panel acts on these.
    if (place == location::Allies || place == location::citySlot)
        return MobileUIManager::Reference->ActionButtonPressed();
    // While the server waits for an answer the press confirms the card; otherwise it acts with it.
    selection->RespondingToPrompt() ? _bConfirmButtonUp() : _bButtonUp();
    MobileUIManager::ClearSidePanelButtons();
}

void CardSelection::_bButtonUp() {
    if (card) card->Find<SelectionManager>()->buttonPressed();
}

void CardSelection::_bConfirmButtonUp() {
    if (card) card->Find<SelectionManager>()->confirmButtonPressed();
}

void ChangeSelectionMask::AddNone() {
    // None in the mask outranks every other entry, All included, in CanInteractWithThisCard.
    SelectionManager::AddMaskLocation(location::None);
}

void ChangeSelectionMask::RemoveNone() {
    SelectionManager::RemoveMaskLocation(location::None);
}
