#pragma once

#include <QString>

#include <vector>

namespace sounds {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate + 0.5);
}

/// A stereo recording with samples from -1 to 1.
struct Wave {
    Samples left;
    Samples right;

    size_t Frames() const { return left.size(); }
    void Resize(size_t frames);

    /// Mixes a mono signal in, growing as needed. `pan` runs from -1 (left) to 1 (right).
    void Add(const Samples& signal, size_t start, float gain, float pan);

    /// Writes a 16-bit WAV file, creating its folder. Throws when it cannot.
    void Save(const QString& path) const;
};

}  // namespace sounds
