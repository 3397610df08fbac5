/*
 * Destroys the tutorial's tap and glow marks on each CardUI of a card, ignoring null.
 */
#include "match/player/CardObjects.h"

#include "board/overlays/CardUI.h"

void RemoveTutorialMarks(const Ref<SceneObject>& card) {
    if (!card) return;
    for (const auto& overlay : card->FindAll<CardUI>()) {
        overlay->Destroy("TutorialTap");
        overlay->Destroy("TutorialGlow");
    }
}
