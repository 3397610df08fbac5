/*
 * Holds the stereo buffer that signals are mixed into, and writes it out as 16-bit PCM. Both
 * channels must keep the same length, because the frame count is taken from the left one alone.
 */
#include "tools/sounds/Wave.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace sounds {
namespace {

qint16 Quantise(float sample) {
    // Clamping comes first, since a louder sample would not fit into 16 bits; 1 becomes 32767 and
    // -1 becomes -32767.
    return qToLittleEndian(static_cast<qint16>(qRound(std::clamp(sample, -1.0f, 1.0f) * 32767)));
}

}  // namespace

void Wave::Resize(size_t frames) {
    left.resize(frames);
    right.resize(frames);
}

void Wave::Add(const Samples& signal, size_t start, float gain, float pan) {
    Resize(std::max(Frames(), start + signal.size()));
    // Maps pan to an angle from 0 to 90 degrees, which keeps the summed power constant: the centre
    // gives each side 0.71.
    const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    const float leftGain = gain * std::cos(angle);
    const float rightGain = gain * std::sin(angle);
    for (size_t i = 0; i < signal.size(); ++i) {
        left[start + i] += signal[i] * leftGain;
        right[start + i] += signal[i] * rightGain;
    }
}

void Wave::Save(const QString& path) const {
    // The types matter: the stream writes each header field as wide as its type.
    constexpr quint16 kPcm = 1, kChannels = 2, kBytesPerFrame = 4, kBits = 16;
    constexpr quint32 kFormatBytes = 16, kHeaderBytesAfterSize = 36;

    std::vector<qint16> pcm(Frames() * kChannels);
    for (size_t i = 0; i < Frames(); ++i) {
        pcm[2 * i] = Quantise(left[i]);
        pcm[2 * i + 1] = Quantise(right[i]);
    }
    const auto bytes = static_cast<quint32>(Frames() * kBytesPerFrame);

    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    file.write("RIFF");
    // Counts what follows this field: one second of sound has 176400 bytes of samples, so 176436
    // is written.
    out << kHeaderBytesAfterSize + bytes;
    file.write("WAVEfmt ");
    out << kFormatBytes << kPcm << kChannels << kSampleRate << kSampleRate * kBytesPerFrame << kBytesPerFrame << kBits;
    file.write("data");
    out << bytes;
    // Bypasses the stream's byte order, which is why Quantise has already made the samples
    // little-endian.
    file.write(reinterpret_cast<const char*>(pcm.data()), bytes);
    if (!file.commit()) throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace sounds
