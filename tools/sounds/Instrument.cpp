/*
 * Synthesises a note in stages over one buffer: sine partials are added first, then noise, and the
 * sum passes through a filter, formants and an envelope. Noise, filter and formants are skipped
 * when their settings are absent. The pitch is worked out beforehand as one value per block of
 * samples, and the later stages look it up by block number, so the curve must reach as far as the
 * signal.
 */
#include "tools/sounds/Instrument.h"

#include "tools/sounds/Filter.h"

#include <QJsonArray>

#include <array>
#include <cstdint>
#include <random>

namespace sounds {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHighestPartial = 14000;
constexpr float kInaudible = 1e-4f;
constexpr float kVibratoRate = 5.2f;
constexpr float kVibratoOnsetSeconds = 0.5f;
constexpr float kDropSeconds = 0.03f;
constexpr float kGrainSeconds = 0.003f;

/// Pitch and filter settings are worked out once for this many samples.
constexpr size_t kBlock = 32;

constexpr int kSineBits = 14;
const auto kSine = [] {
    std::array<float, 1 << kSineBits> table;
    for (size_t i = 0; i < table.size(); ++i) table[i] = std::sin(2 * kPi * i / table.size());
    return table;
}();

/// The factor per sample of a fade with that time constant; 0 seconds means no fade.
float FadeFactor(float seconds) {
    // After `seconds` the level has fallen to 1/e, about 0.37.
    return seconds > 0 ? std::exp(-1 / (seconds * kSampleRate)) : 1;
}

float SmoothStep(float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float Number(const QJsonValue& value, double fallback = 0) {
    return static_cast<float>(value.toDouble(fallback));
}

}  // namespace

Instrument::Instrument(const QJsonObject& settings)
    : noise_(Number(settings["noise"])),
      grains_(Number(settings["grains"])),
      attack_(Number(settings["attack"], 0.004)),
      decay_(Number(settings["decay"])),
      release_(Number(settings["release"], 0.05)),
      drop_(Number(settings["drop"])),
      vibrato_(Number(settings["vibrato"])),
      lowPass_(Number(settings["lowPass"])),
      bandPass_(Number(settings["bandPass"])),
      resonance_(Number(settings["resonance"], 0.7)) {
    for (const QJsonValue row : settings["partials"].toArray()) {
        partials_.push_back({Number(row[0]), Number(row[1]), Number(row[2])});
    }
    // Chorus is in cents, 1200 to the octave: 12 gives a factor of about 1.007, with one voice
    // above and one below. Without it the factor is exactly 1 and the second voice is left out.
    const float detune = std::exp2(Number(settings["chorus"]) / 1200);
    for (int harmonic = 1; harmonic <= settings["harmonics"].toInt(); ++harmonic) {
        partials_.push_back({harmonic * detune, 0.5f / harmonic, 0});
        // The second voice is weaker, so that the two never cancel.
        if (detune != 1) partials_.push_back({harmonic / detune, 0.25f / harmonic, 0});
    }
    for (const QJsonValue row : settings["formants"].toArray()) {
        formants_.push_back({Number(row[0]), Number(row[1]), Number(row[2])});
    }
}

Samples Instrument::Play(const Note& note) const {
    Samples signal(FramesIn(note.seconds + release_));
    const Samples pitch = PitchCurve(note);
    // Seeded by the note, so that every build gives the same files.
    const auto seed = static_cast<unsigned>(note.frequency * 100);
    std::minstd_rand random(seed);
    for (const Partial& partial : partials_) {
        // Partials that decay start together at phase 0; lasting ones start at scattered phases,
        // so their peaks don't line up. A phase must stay below 1 to fit AddPartial's 32-bit
        // angle.
        const bool struck = partial.decay > 0;
        AddPartial(signal, pitch, partial, struck ? 0 : random() % 1000 / 1000.0);
    }
    if (noise_ > 0) AddNoise(signal, seed);
    if (lowPass_ > 0 || bandPass_ > 0) ApplyFilter(signal, pitch);
    if (!formants_.empty()) ApplyFormants(signal);
    ApplyEnvelope(signal, note.seconds);
    return signal;
}

Samples Instrument::PitchCurve(const Note& note) const {
    // The extra value covers a last, incomplete block: 100 samples need 4 values, where the
    // division gives 3.
    Samples pitch(FramesIn(note.seconds + release_) / kBlock + 1);
    for (size_t block = 0; block < pitch.size(); ++block) {
        const float time = static_cast<float>(block * kBlock) / kSampleRate;
        const float wobble = std::sin(2 * kPi * kVibratoRate * time) * SmoothStep(time / kVibratoOnsetSeconds);
        // The bend is complete when the held time ends and stays so through the release. The drop
        // starts at its full height and dies away: 12 semitones have shrunk to about 4.4 after
        // 0.03 seconds.
        const float semitones = note.bend * std::min(time / note.seconds, 1.0f) +
                                drop_ * std::exp(-time / kDropSeconds) + vibrato_ * wobble;
        pitch[block] = note.frequency * std::exp2(semitones / 12);
    }
    return pitch;
}

void Instrument::AddPartial(Samples& signal, const Samples& pitch, const Partial& partial, double phase) const {
    // Judged by the highest pitch of the whole note, so a rising partial is left out from the
    // start rather than cut off midway. At 2000 Hz, a ratio of 8 is too high.
    if (std::ranges::max(pitch) * partial.ratio > kHighestPartial) return;
    // One turn is 2^32, so the unsigned angle wraps around exactly where the sine repeats. Its top
    // 14 bits are the index into kSine.
    constexpr double kTurn = 4294967296.0;
    const float fade = FadeFactor(partial.decay);
    auto angle = static_cast<uint32_t>(phase * kTurn);
    float gain = partial.gain;
    for (size_t start = 0; start < signal.size() && gain > kInaudible; start += kBlock) {
        const auto step = static_cast<uint32_t>(pitch[start / kBlock] * partial.ratio / kSampleRate * kTurn);
        for (size_t i = start, end = std::min(start + kBlock, signal.size()); i < end; ++i) {
            signal[i] += gain * kSine[angle >> (32 - kSineBits)];
            angle += step;
            gain *= fade;
        }
    }
}

void Instrument::AddNoise(Samples& signal, unsigned seed) const {
    std::mt19937 random(seed);
    const auto fraction = [&] { return static_cast<float>(random()) / static_cast<float>(random.max()); };
    const float grainFade = FadeFactor(kGrainSeconds);
    float level = 1;
    for (float& sample : signal) {
        // Grains start at random, on average `grains_` times a second, each at a random level that
        // fades towards a floor of 0.05.
        if (grains_ > 0) level = fraction() < grains_ / kSampleRate ? fraction() : std::max(level * grainFade, 0.05f);
        sample += noise_ * level * (2 * fraction() - 1);
    }
}

void Instrument::ApplyFilter(Samples& signal, const Samples& pitch) const {
    // The settings are multiples of the note's pitch, not frequencies: 4 means 1760 Hz for a note
    // of 440 Hz. The low pass wins if both are set.
    const float ratio = lowPass_ > 0 ? lowPass_ : bandPass_;
    Filter filter(pitch[0] * ratio, resonance_);
    // A band of noise keeps a hiss above it unless the top is cut as well.
    Filter top(pitch[0] * ratio * 2, 0.7f);
    for (size_t i = 0; i < signal.size(); ++i) {
        if (i % kBlock == 0) {
            filter.Tune(pitch[i / kBlock] * ratio);
            top.Tune(pitch[i / kBlock] * ratio * 2);
        }
        const Filter::Output output = filter.Process(signal[i]);
        signal[i] = lowPass_ > 0 ? output.low : top.Process(output.band).low;
    }
}

void Instrument::ApplyFormants(Samples& signal) const {
    // Each formant must hear the untouched signal, so the sum is gathered apart; writing into
    // `signal` would chain the filters.
    Samples voiced(signal.size());
    for (const Formant& formant : formants_) {
        Filter filter(formant.frequency, formant.resonance);
        for (size_t i = 0; i < signal.size(); ++i) voiced[i] += formant.gain * filter.Process(signal[i]).band;
    }
    signal = std::move(voiced);
}

void Instrument::ApplyEnvelope(Samples& signal, float heldSeconds) const {
    const float fade = FadeFactor(decay_);
    float level = 1;
    for (size_t i = 0; i < signal.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        // Attack, decay and release multiply. Until the held time ends the release fraction is
        // negative, which SmoothStep clamps to 0, leaving that factor at 1.
        signal[i] *= level * SmoothStep(time / attack_) * (1 - SmoothStep((time - heldSeconds) / release_));
        // Decay waits for the attack to finish, and stops near kInaudible instead of sinking into
        // denormal numbers.
        if (time > attack_ && level > kInaudible) level *= fade;
    }
}

}  // namespace sounds
