/*
 * Copies the speed on enabling; a later change waits for the next enabling.
 */
#include "foundation/motion/SetAnimationSpeed.h"

#include "board/motion/AnimationManager.h"
#include "engine/clips/ClipPlayer.h"

void SetAnimationSpeed::OnEnabled() {
    animator->speed = AnimationManager::Reference->animationSpeed;
}
