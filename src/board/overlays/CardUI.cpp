/*
 * Builds a card's small display from a template under its "Canvas" child and takes it down again.
 * `Initialize` must come before label access, since `LabelNamed` finds nothing without a display.
 */
#include "board/overlays/CardUI.h"

#include "engine/core/Templates.h"
#include "engine/stage/Space.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"

void CardUI::Initialize() {
    Initialize(ClassOf(this));
}

void CardUI::Initialize(const QString& uiName, float scale) {
    canvas = Object()->Child("Canvas");
    // Building again replaces the previous display.
    if (cardUIObj) cardUIObj->Destroy();
    cardUIObj = Spawn("Prefabs/" + uiName, &*canvas);
    cardUIObj->SetName(uiName);
    // The default gives a scale of 1, and 0.02 gives 2.
    cardUIObj->SetLocalScale(Uniform(scale / kPlainScale));
    states = cardUIObj->Find<States>();
    // Comes last because overrides look up labels in the finished display.
    OnBuilt();
}

void CardUI::DestroyUI() {
    if (cardUIObj) cardUIObj->Destroy();
    Destroy();
}

void CardUI::Destroy(const QString& objName) {
    if (cardUIObj && cardUIObj->Name() == objName) DestroyUI();
}

Ref<Label> CardUI::LabelNamed(const QString& name) const {
    return cardUIObj ? cardUIObj->Descendant(name).As<Label>() : nullptr;
}

void CardUIPlayAllOrder::OnBuilt() {
    orderText = LabelNamed("order");
}

void CardUIPlayAllOrder::SetHandIndex(int index) {
    playOrder = index;
    orderText->SetNumber(playOrder);
}

void CardUISchemeStat::DestroyUI() {
    // The component stays on the card, so a later search finds it.
    if (cardUIObj) cardUIObj->SetActive(false);
}
