/*
 * Turns decibel settings into a group's gain, adding its snapshot fade and named parameter, and
 * starts each fade from the level the group has reached.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Maths.h"

namespace {

AudioMixer& MixerOf(const QObject& part) {
    for (QObject* owner = part.parent(); owner; owner = owner->parent()) {
        if (auto* mixer = qobject_cast<AudioMixer*>(owner)) return *mixer;
    }
    throw StepError("a mixer's groups and snapshots must be declared inside it");
}

}  // namespace

float MixerGroup::Gain() const {
    const float level = decibels + SnapshotDecibels() + MixerOf(*this).Parameter(parameter);
    const auto* enclosing = qobject_cast<MixerGroup*>(parent());
    // +20 dB gives a factor of 10, and a group at 0.5 inside one at 0.5 plays at 0.25.
    return std::pow(10.f, level / 20) * (enclosing ? enclosing->Gain() : 1);
}

float MixerGroup::SnapshotDecibels() const {
    return Lerp(fadeFrom_, fadeTo_, static_cast<float>(Clock::Time() - fadeStart_) / fadeSeconds_);
}

void MixerGroup::FadeTo(float snapshotDecibels, float seconds) {
    // Read before the fields it depends on change, so an interrupted fade goes on without a jump.
    fadeFrom_ = SnapshotDecibels();
    fadeTo_ = snapshotDecibels;
    fadeStart_ = Clock::Time();
    fadeSeconds_ = seconds;
}

void MixerSnapshot::FadeIn(float seconds) {
    for (MixerGroup* group : MixerOf(*this).findChildren<MixerGroup*>()) {
        group->FadeTo(decibels.ValueOr(groups.IndexOf(group)), seconds);
    }
}
