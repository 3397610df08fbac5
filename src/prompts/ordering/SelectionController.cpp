/*
 * Lets the player sort name labels under fixed cards and turns the result into seats. The panel
 * owns two lists: originalOrder stays as found at creation, while selectionObjects is reshuffled
 * by drags and starts afresh whenever the panel is enabled. A held label reports to the panel in
 * OnFrame, the panel swaps entries, and then both resting places and cards are dealt out again by
 * index.
 */
#include "prompts/ordering/SelectionController.h"

#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/motion/Movers.h"
#include "prompts/queue/PromptScene.h"

using namespace prompts;

namespace {

constexpr float kSecondsBetweenEntrances = 0.25f;
constexpr QVector3D kHighlightLift{0, 0.02f, 0};

}  // namespace

void SelectionObject::SetName(const QString& n) {
    name = n;
    NameText()->SetText(name);
    // Looked up in the tree, so that OnEnabled can call this without Init having set
    // selectionController.
    const auto panel = Object()->FindAbove<SelectionController>();
    Picture::Of(Object())->SetColor(name.isEmpty() ? panel->disabledColor : QColor(Qt::white));
}

void SelectionObject::Init(int i, SelectionController* sc) {
    selectionController = sc;
    index = i;
    originalPos = sc->originalPositions[i];
    reorderCheck = false;
}

// Unlike Init alone, this puts the label in its place at once instead of letting it glide there.
void SelectionObject::SetOriginalIndex(SelectionController* sc) {
    Init(originalIndex, sc);
    Object()->SetPosition(originalPos);
}

void SelectionObject::OnFrame() {
    // The entrance and the code below both set the position, so the entrance ends as soon as the
    // label is held, is empty or has changed places. Until then ReturnToRest has to wait.
    if (curveMovement && (mouseDown || name.isEmpty() || index != originalIndex)) curveMovement->move = false;
    if (!mouseDown) {
        if (!curveMovement || !curveMovement->move) ReturnToRest();
        return;
    }
    if (name.isEmpty()) return;
    if (!selectedCard) selectionController->SetSelectedCards();
    selectionController->Highlight(selectedCard);
    FollowPointer(selectionController->moveDist);
}

void SelectionObject::MoveAside(bool towardsSmallerX) {
    // The setting flips the direction: towards smaller x is "left" (index 2 to 1) in a normal row,
    // but "right" (index 2 to 3) in a reversed one.
    const bool left = towardsSmallerX != selectionController->reverseMoveDirection;
    selectionController->MoveSelectionObject(this, left ? "left" : "right");
}

void SelectionObject::OnPointerReleased() {
    RowEntry::OnPointerReleased();
    selectionController->Highlight(nullptr);
}

// A label can be hidden while it is held, and must not follow the pointer when it shows again. The
// card is dropped because SetSelectedCards overwrites it only where it finds another.
void SelectionObject::OnDisabled() {
    selectedCard = nullptr;
    mouseDown = reorderCheck = false;
}

Ref<SelectionController> SelectionController::OnShow() {
    for (const auto& panel : FindEvery<SelectionController>()) {
        if (panel->IsRunning()) return panel;
    }
    return {};
}

void SelectionController::OnCreated() {
    originalOrder = Object()->FindAll<SelectionObject>(true);
    for (int i = 0; i < originalOrder.size(); ++i) {
        originalOrder[i]->originalIndex = i;
        originalPositions.push_back(originalOrder[i]->Object()->Position());
    }
}

void SelectionController::OnEnabled() {
    selectionObjects = originalOrder;
    for (const auto& entry : selectionObjects) entry->SetOriginalIndex(this);
    SetSelectedCards();
}

void SelectionController::OnDisabled() {
    StopRoutines();
    Highlight(nullptr);
}

void SelectionController::SetNames(const List<QString>& names) {
    for (int i = 0; i < selectionObjects.size(); ++i) selectionObjects[i]->SetName(names.ValueOr(i));
}

void SelectionController::SetSelectedCards() {
    if (!GameState::Reference || !(hq || playerDeck)) return;
    // With both settings on, the HQ wins.
    const List<Card>& cards = hq ? Board().hqList : Queue().promptCardList;
    for (int i = 0; i < selectionObjects.size(); ++i) {
        if (const auto card = cards.ValueOr(i).obj) selectionObjects[i]->selectedCard = card;
    }
}

void SelectionController::SendCardsForPrompt() {
    SetSelectedCards();
    LocalPlayer().SelectPromptCard(Object());
}

void SelectionController::MoveSelectionObject(SelectionObject* entry, const QString& moveDirection) {
    if (!RowEntry::Shift(selectionObjects, entry, moveDirection)) return;
    // Init also clears reorderCheck on the dragged label; FollowPointer sets it again when this
    // call returns.
    for (int i = 0; i < selectionObjects.size(); ++i) selectionObjects[i]->Init(i, this);
    SetSelectedCards();
}

List<int> SelectionController::GetPlayerOrder() {
    testReorder.assign(board::kSeats, 0);
    for (int i = 0; i < std::min(selectionObjects.size(), board::kSeats); ++i) {
        const QString& player = selectionObjects[i]->name;
        // An id below 0 is raised to 0, so that -1 stands for an empty label and nothing else.
        testReorder[i] = player.isEmpty() ? -1 : std::max(0, Match().GetUserId(player));
    }
    return testReorder;
}

void SelectionController::Highlight(const Ref<SceneObject>& card) {
    if (!cardSelection) return;
    cardSelection->SetActive(bool(card));
    if (!card) return;
    // The mark takes the card's scale as well as its position, and lies slightly above it.
    cardSelection->SetPosition(card->Position() + kHighlightLift);
    cardSelection->SetLocalScale(card->LocalScale());
}

Routine SelectionController::StartAnimation() {
    for (int i = 0; i < originalOrder.size(); ++i) {
        if (const auto motion = originalOrder[i]->curveMovement) motion->StartMove();
        co_await Seconds(kSecondsBetweenEntrances);
    }
}
