#pragma once

#include "tools/sounds/Wave.h"

#include <QJsonObject>

#include <compare>

namespace sounds {

struct Note {
    float frequency = 440;
    float seconds = 0;
    /// Semitones by which the pitch moves while the note is held.
    float bend = 0;

    auto operator<=>(const Note&) const = default;
};

/// Turns a note into samples: sine partials and noise, through a filter and an envelope.
/// The settings are described in data/sounds/README.md.
class Instrument {
public:
    explicit Instrument(const QJsonObject& settings);

    Samples Play(const Note& note) const;

private:
    struct Partial {
        float ratio;
        float gain;
        float decay;
    };
    struct Formant {
        float frequency;
        float resonance;
        float gain;
    };

    Samples PitchCurve(const Note& note) const;
    void AddPartial(Samples& signal, const Samples& pitch, const Partial& partial, double phase) const;
    void AddNoise(Samples& signal, unsigned seed) const;
    void ApplyFilter(Samples& signal, const Samples& pitch) const;
    void ApplyFormants(Samples& signal) const;
    void ApplyEnvelope(Samples& signal, float heldSeconds) const;

    std::vector<Partial> partials_;
    std::vector<Formant> formants_;
    float noise_;
    float grains_;
    float attack_;
    float decay_;
    float release_;
    float drop_;
    float vibrato_;
    float lowPass_;
    float bandPass_;
    float resonance_;
};

}  // namespace sounds
