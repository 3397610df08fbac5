/*
 * Spreads one speed setting over the timings of the match and keeps it in the preferences.
 */
#include "board/motion/AnimationManager.h"

#include "engine/clips/ClipPlayer.h"
#include "engine/storage/Preferences.h"
#include "foundation/shared/Converters.h"

namespace {
constexpr float kSlowest = 0.5f, kNormal = 1, kFastest = 2;
const QString kSpeedKey = "AnimationSpeed";
}  // namespace

AnimationManager::AnimationManager() {
    // Gives the timings usable values before OnStarted has read the preferences.
    Apply(kNormal);
}

void AnimationManager::OnStarted() {
    // A stored speed counts only if this flag is 1. Otherwise the normal speed is used, and
    // SetAnimationSpeed writes it over the stored one.
    const bool chosen = Preferences::GetInt("PlayerChangedAnimationSpeed") == 1;
    SetAnimationSpeed(chosen ? Preferences::GetFloat(kSpeedKey, kNormal) : kNormal);
}

void AnimationManager::SetAnimationSpeed(float value) {
    Preferences::SetFloat(kSpeedKey, value);
    Apply(value);
}

// Durations run from high to low and rates from low to high: setting 0.5 gives a discard flight of
// 0.8 seconds and a clip rate of 0.75, setting 2 gives 0.1 seconds and a rate of 2.
void AnimationManager::Apply(float value) {
    const auto between = [value](float slowest, float fastest) {
        return ConvertRange::Convert(value, kSlowest, kFastest, slowest, fastest);
    };
    debugAnimationSpeed = value;
    promptMultiplier = between(1.25f, 0.25f);
    animationSpeed = between(0.75f, 2);
    cardLerpSpeed = between(0.75f, 3);
    drawHandSpeed = discardSpeed = between(0.15f, 0.05f);
    discardTravelTime = between(0.8f, 0.1f);
}

void AnimationSpeed::OnCreated() {
    animation = Find<ClipPlayer>();
}

void AnimationSpeed::SetAnimationSpeed() {
    for (const auto& instance : instances) {
        if (instance) instance->SetSpeed();
    }
}

// Enabling an instance only lists it; its clip takes the current rate when this is called.
void AnimationSpeed::SetSpeed() {
    animation->speed = AnimationManager::Reference->animationSpeed;
}
