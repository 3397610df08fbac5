#pragma once

#include "tools/sounds/Wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    Filter(float frequency, float resonance) : damping_(1 / resonance) { Tune(frequency); }

    void Tune(float frequency) {
        slope_ = std::tan(std::numbers::pi_v<float> * std::min(frequency / kSampleRate, 0.45f));
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    Output Process(float input) {
        const float high = (input - (damping_ + slope_) * bandState_ - lowState_) * scale_;
        const float band = slope_ * high + bandState_;
        const float low = slope_ * band + lowState_;
        bandState_ = slope_ * high + band + kDenormalGuard;
        lowState_ = slope_ * band + low;
        return {low, band * damping_, high};
    }

private:
    // Keeps a silent filter's state away from denormal numbers, which are very slow.
    static constexpr float kDenormalGuard = 1e-20f;

    float damping_;
    float slope_ = 0;
    float scale_ = 0;
    float bandState_ = 0;
    float lowState_ = 0;
};

}  // namespace sounds
