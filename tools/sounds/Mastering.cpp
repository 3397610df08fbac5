/*
 * Masters a mix in place: reverb, rumble removal, then either a fold into a loop or a trimmed
 * tail, and last one gain for both channels. That gain rests on two measurements, the peak and a
 * running total of weighted energy, both turned into decibels the same way. Scaling has to come
 * last, as the other steps change the levels it measures.
 */
#include "tools/sounds/Mastering.h"

#include "tools/sounds/Filter.h"

#include <array>
#include <numeric>

namespace sounds {
namespace {

constexpr float kPeakCeiling = -4;
constexpr float kTailFloor = -46;
constexpr double kFadeOutSeconds = 0.03;
constexpr double kLoudnessWindowSeconds = 0.2;

/// Delay lengths without common factors, so that the echoes do not pile up into a pitch.
constexpr std::array<size_t, 8> kEchoFrames = {1031, 1327, 1523, 1871, 2053, 2311, 2687, 3001};

// Takes power, so amplitudes are squared first: 0.5 becomes 0.25, about -6 dB. The lower bound
// makes silence -120 dB instead of minus infinity.
float Decibels(double power) {
    return static_cast<float>(10 * std::log10(std::max(power, 1e-12)));
}

/// One of the reverb's feedback paths: a delay that loses level, and treble first.
struct Echo {
    Samples line;
    float feedback = 0;
    size_t position = 0;
    float dulled = 0;

    // Moves the damping state on, so it runs once per frame, before Write replaces the slot just
    // read and advances.
    float Read() {
        dulled += 0.45f * (line[position] - dulled);
        return dulled * feedback;
    }
    void Write(float sample) {
        line[position] = sample + 1e-20f;
        if (++position == line.size()) position = 0;
    }
};

/// Running totals of the energy as the ear weighs it: less bass, more treble.
std::vector<double> WeightedEnergy(const Wave& wave) {
    // The extra leading zero makes energy[b] - energy[a] the total of frames a to b - 1.
    std::vector<double> energy(wave.Frames() + 1);
    for (const Samples* channel : {&wave.left, &wave.right}) {
        Filter bass(90, 0.5f);
        Filter treble(1700, 0.7f);
        for (size_t i = 0; i < wave.Frames(); ++i) {
            const Filter::Output bands = treble.Process(bass.Process((*channel)[i]).high);
            const float weighted = bands.low + 1.26f * bands.band + 1.58f * bands.high;
            energy[i + 1] += weighted * weighted;
        }
    }
    std::partial_sum(energy.begin(), energy.end(), energy.begin());
    return energy;
}

}  // namespace

float GainOf(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

void AddReverb(Wave& wave, float amount, float seconds) {
    std::array<Echo, kEchoFrames.size()> echoes;
    for (size_t k = 0; k < echoes.size(); ++k) {
        // Spreads a loss of 60 dB over `seconds`: at 0.5 s, or 22050 frames, the path of 1031
        // frames loses 2.8 dB per pass, a gain of 0.72.
        echoes[k] = {Samples(kEchoFrames[k]), GainOf(-60.0f * kEchoFrames[k] / (seconds * kSampleRate))};
    }
    wave.Resize(wave.Frames() + FramesIn(seconds));
    for (size_t i = 0; i < wave.Frames(); ++i) {
        std::array<float, echoes.size()> heard;
        for (size_t k = 0; k < echoes.size(); ++k) heard[k] = echoes[k].Read();
        // Each path feeds all the others through a reflection, which keeps the energy.
        const float shared = std::accumulate(heard.begin(), heard.end(), 0.0f) * 2 / echoes.size();
        // A lone 1 among the eight paths comes back as 0.75 and seven times -0.25, whose squares
        // again add up to 1. The dry input must be read here, before the echoes are added to the
        // same wave.
        for (size_t k = 0; k < echoes.size(); ++k) {
            echoes[k].Write(heard[k] - shared + (k % 2 ? wave.right[i] : wave.left[i]));
        }
        wave.left[i] += amount * 0.5f * (heard[0] - heard[3] + heard[4] - heard[7]);
        wave.right[i] += amount * 0.5f * (heard[1] - heard[2] + heard[5] - heard[6]);
    }
}

void RemoveRumble(Wave& wave) {
    for (Samples* channel : {&wave.left, &wave.right}) {
        Filter filter(30, 0.7f);
        for (float& sample : *channel) sample = filter.Process(sample).high;
    }
}

void FoldIntoLoop(Wave& wave, size_t frames) {
    // Needs `frames` above zero. With 100 of them, frame 250 lands on 50; a shorter wave is only
    // padded with silence.
    for (size_t i = frames; i < wave.Frames(); ++i) {
        wave.left[i % frames] += wave.left[i];
        wave.right[i % frames] += wave.right[i];
    }
    wave.Resize(frames);
}

void TrimTail(Wave& wave) {
    const float floor = GainOf(Peak(wave) + kTailFloor);
    size_t end = wave.Frames();
    while (end > 0 && std::max(std::abs(wave.left[end - 1]), std::abs(wave.right[end - 1])) < floor) --end;
    const size_t fade = FramesIn(kFadeOutSeconds);
    // The fade starts after the last audible frame, so it may cut the wave or lengthen it with
    // silence.
    wave.Resize(end + fade);
    for (size_t i = 0; i < fade; ++i) {
        const float gain = 1 - static_cast<float>(i + 1) / fade;
        wave.left[end + i] *= gain;
        wave.right[end + i] *= gain;
    }
}

void SetLoudness(Wave& wave, float decibels, bool sustained) {
    // The smaller gain wins: from loudness -30 and peak -12, a target of -21 asks for 9 dB, but
    // the ceiling allows 8.
    const float gain = GainOf(std::min(decibels - Loudness(wave, sustained), kPeakCeiling - Peak(wave)));
    for (float& sample : wave.left) sample *= gain;
    for (float& sample : wave.right) sample *= gain;
}

float Peak(const Wave& wave) {
    float peak = 0;
    for (size_t i = 0; i < wave.Frames(); ++i) peak = std::max({peak, std::abs(wave.left[i]), std::abs(wave.right[i])});
    return Decibels(peak * peak);
}

float Loudness(const Wave& wave, bool sustained) {
    const std::vector<double> energy = WeightedEnergy(wave);
    const size_t window = sustained ? wave.Frames() : FramesIn(kLoudnessWindowSeconds);
    double loudest = 0;
    for (size_t end = 0; end < energy.size(); ++end) {
        // The sum is divided by the full window even near the start, so a sound shorter than the
        // window counts as quieter. When sustained, the last step spans the whole wave.
        loudest = std::max(loudest, energy[end] - energy[end > window ? end - window : 0]);
    }
    return Decibels(loudest / window);
}

}  // namespace sounds
