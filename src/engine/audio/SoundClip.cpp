/*
 * Finds the samples in a WAV file by walking its chunks, and keeps only their format and place.
 * Clips are cached by file, while ReadSamples opens the file again at the recorded offset.
 */
#include "engine/audio/SoundClip.h"

#include <QFile>
#include <QHash>
#include <QtEndian>

#include "engine/core/Resources.h"

namespace {

constexpr int kChunkHeaderBytes = 8, kFormatBytes = 16, kBytesPerSample = 2;
constexpr quint16 kPcm = 1;

bool ReadFormat(const QByteArray& format, SoundClip& clip) {
    if (format.size() < kFormatBytes) return false;
    const char* bytes = format.constData();
    clip.channels = qFromLittleEndian<quint16>(bytes + 2);
    clip.sampleRate = qFromLittleEndian<qint32>(bytes + 4);
    return qFromLittleEndian<quint16>(bytes) == kPcm && qFromLittleEndian<quint16>(bytes + 14) == 8 * kBytesPerSample &&
           (clip.channels == 1 || clip.channels == 2) && clip.sampleRate > 0;
}

}  // namespace

std::shared_ptr<const SoundClip> SoundClip::Find(const QString& resourcePath) {
    static QHash<QString, std::shared_ptr<const SoundClip>> known;
    const QString file = Resources::Find(resourcePath, ResourceKind::Sound);
    if (file.isEmpty()) return {};
    auto& clip = known[file];
    // A file that failed leaves a null entry, so the next Find tries it again.
    if (!clip) clip = FromFile(file);
    return clip;
}

std::shared_ptr<const SoundClip> SoundClip::FromFile(const QString& file) {
    QFile wave(file);
    if (!wave.open(QIODevice::ReadOnly)) return {};
    const QByteArray riff = wave.read(12);
    if (!riff.startsWith("RIFF") || !riff.endsWith("WAVE")) return {};

    auto clip = std::make_shared<SoundClip>();
    clip->file = file;
    bool playable = false;
    for (QByteArray header; (header = wave.read(kChunkHeaderBytes)).size() == kChunkHeaderBytes;) {
        const qint64 bytes = qFromLittleEndian<quint32>(header.constData() + 4);
        // Peeking leaves the position at the chunk's body, so the skip below still passes all of
        // it.
        if (header.startsWith("fmt ")) playable = ReadFormat(wave.peek(kFormatBytes), *clip);
        if (header.startsWith("data") && playable) {
            // A cut-off file may hold less than the chunk claims, and a partial frame is dropped:
            // 1003 bytes of stereo become 1000.
            const qint64 present = std::min(bytes, wave.bytesAvailable());
            clip->samplesOffset = wave.pos();
            clip->samplesBytes = present - present % (clip->channels * kBytesPerSample);
            return clip;
        }
        // Chunks are padded to an even length: one of 5 bytes takes 6.
        wave.skip(bytes + bytes % 2);
    }
    return {};
}

float SoundClip::Seconds() const {
    // 176400 bytes of stereo at 44100 Hz are 44100 frames, so 1 second.
    return static_cast<float>(samplesBytes / (channels * kBytesPerSample)) / sampleRate;
}

QByteArray SoundClip::ReadSamples() const {
    QFile wave(file);
    return wave.open(QIODevice::ReadOnly) && wave.seek(samplesOffset) ? wave.read(samplesBytes) : QByteArray();
}
