/*
 * Shows or hides the linked objects once, at creation, by the kind of build, and keeps the first
 * card's name in step with its optional label.
 */
#include "devtools/tracing/DebugObjects.h"

#include "engine/platform/Platform.h"
#include "engine/widgets/Label.h"

void DebugObjects::OnCreated() {
    Reference = this;
    for (const Ref<SceneObject>& object : debugObjects) {
        if (object) object->SetActive(Platform::IsDebugBuild());
    }
}

void DebugObjects::SetFirstCard(const SceneObject& card) {
    firstCard = card.Name();
    if (firstCardText) firstCardText->SetText(firstCard);
}

void DebugObjects::ClearFirstCard() {
    firstCard.clear();
    if (firstCardText) firstCardText->SetText("");
}
