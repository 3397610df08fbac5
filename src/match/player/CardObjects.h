#pragma once

// Card objects come and go with animations, and lose their selection when they become mere pictures. These accept both.

#include "prompts/selection/SelectionManager.h"

inline Ref<SelectionManager> SelectionOf(const Ref<SceneObject>& card) {
    return card ? card->Find<SelectionManager>() : nullptr;
}

inline void SendHome(const Ref<SceneObject>& card) {
    if (const auto selection = SelectionOf(card)) selection->ReturnToOrigin();
}

/// Takes the tutorial's pointers off a card.
void RemoveTutorialMarks(const Ref<SceneObject>& card);
