/*
 * Turns a server message into numbers laid over the cards on the board. `SetAttackRecruit` parses
 * three arrays and applies them in turn, city attack, HQ attack, then recruit cost, each entry
 * passing through `AddOverlay` to be shown or cleared. A card has one such overlay, which attack
 * and cost share, so the order matters in the HQ. `AttackOverlays` works separately, marking city
 * villains whose name is found among the escaped cards.
 */
#include "board/overlays/AdjustedAttackRecruit.h"

#include "board/model/Gameboard.h"
#include "board/overlays/CardUI.h"
#include "board/piles/ViewPiles.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "prompts/selection/SelectionManager.h"

#include "engine/json/Json.h"

namespace {

constexpr int kEvilTwinsScheme = 11;

/// The card that entry `index` of an attack array is about, if there is one.
SceneObject* AttackTarget(const List<Card>& row, int index) {
    // An index beyond the row yields an entry without an object, and the overlay methods accept
    // that null.
    return index == board::kMastermindIndex ? Gameboard::Reference->mastermind : row.ValueOr(index).obj;
}

bool IsVillain(SceneObject& card) {
    const auto selection = card.Find<SelectionManager>();
    if (!selection) return false;
    // The card's data is looked up by the object's name before its type is read.
    selection->InitializeCard(card.Name());
    return selection->card && selection->card->cardType == cardType::Villain;
}

}  // namespace

void AdjustedAttackRecruit::SetAttackRecruit(const QString& message) {
    currentData = json::Read<AdjustedData>(message);
    SetAdjustedAttack(currentData.adjustedAttack);
    SetAdjustedAttackHQ(currentData.adjustedAttackHQ);
    SetAdjustedRecruit(currentData.adjustedRecruit);
}

void AdjustedAttackRecruit::SetAdjustedAttack(const List<int>& values) {
    for (int i = 0; i < values.size(); ++i) AddOverlay(AttackTarget(Gameboard::Reference->cityList, i), values[i]);
}

void AdjustedAttackRecruit::SetAdjustedAttackHQ(const List<int>& values) {
    for (int i = 0; i < values.size(); ++i) AddOverlay(AttackTarget(Gameboard::Reference->hqList, i), values[i]);
}

void AdjustedAttackRecruit::SetAdjustedRecruit(const List<int>& values) {
    const List<Card>& hq = Gameboard::Reference->hqList;
    // `hq[i]` has no fallback for a missing entry, so a longer array is ignored as a whole.
    if (values.size() > hq.size()) return;
    for (int i = 0; i < values.size(); ++i) {
        // A villain in the HQ shows the attack written just before by `SetAdjustedAttackHQ`.
        // Without this test, a recruit entry of -1 would hide it again.
        if (hq[i].obj && !IsVillain(*hq[i].obj)) AddOverlay(hq[i].obj, values[i]);
    }
}

void AdjustedAttackRecruit::AddOverlay(SceneObject* card, int value) {
    // Only -1 clears the overlay; 0 is a real value and is shown.
    if (value == AdjustedData::kUnchanged) {
        DestroyOverlay(card);
    } else {
        CreateOverlay(card, value);
    }
}

void AdjustedAttackRecruit::CreateOverlay(SceneObject* card, int value) {
    if (!card) return;
    ClearComponents(card);
    // `ClearComponents` only hides this kind of overlay, so the component is still there to be
    // reused. `Initialize` then replaces its old display.
    auto overlay = card->Find<CardUISchemeStat>();
    if (!overlay) overlay = card->Add<CardUISchemeStat>();
    overlay->Initialize();
    overlay->states->OpenState("scheme");
    overlay->LabelNamed("cost Text")->SetNumber(value);
}

void AdjustedAttackRecruit::DestroyOverlay(SceneObject* card) {
    if (card) ClearComponents(card);
}

void AdjustedAttackRecruit::ClearComponents(SceneObject* card) {
    for (const auto& overlay : card->FindAll<CardUISchemeStat>()) overlay->DestroyUI();
}

void AttackOverlays::SetEvilTwinOverlay() {
    if (UISchemeManager::CurrentNumber() != kEvilTwinsScheme) return;
    for (const Card& villain : Gameboard::Reference->cityList) {
        // Skipping villains already marked lets this run repeatedly without stacking overlays.
        if (!villain.obj || !IsATwin(villain.name) || villain.obj->Find<CardUIEvilTwin>()) continue;
        villain.obj->Add<CardUIEvilTwin>()->Initialize();
    }
}

bool AttackOverlays::IsATwin(const QString& name) {
    return std::ranges::any_of(ViewPiles::Reference->escapeCards, [&](const Ref<SceneObject>& cell) {
        // A cell's card is its first child, so empty cells cannot match.
        return cell && cell->ChildCount() > 0 && cell->Child(0)->Name() == name;
    });
}
