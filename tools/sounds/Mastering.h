#pragma once

#include "tools/sounds/Wave.h"

/// The steps between a dry mix and a finished file.
namespace sounds {

/// Adds the echo of a hall that takes `seconds` to die away; `amount` is its level against the dry sound.
void AddReverb(Wave& wave, float amount, float seconds);

/// Takes out what lies below hearing, which would only use up headroom.
void RemoveRumble(Wave& wave);

/// Folds everything past `frames` back onto the start, so that the loop point cannot be heard.
void FoldIntoLoop(Wave& wave, size_t frames);

/// Cuts the inaudible end off and fades what is left into silence.
void TrimTail(Wave& wave);

/// Scales to a loudness, or to less where the peaks would come near clipping.
void SetLoudness(Wave& wave, float decibels, bool sustained);

/// The highest sample, in dB below full scale.
float Peak(const Wave& wave);

/// Ear-weighted loudness in dB: of the whole when `sustained`, else of the loudest fifth of a second.
float Loudness(const Wave& wave, bool sustained);

float GainOf(float decibels);

}  // namespace sounds
