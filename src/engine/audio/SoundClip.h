#pragma once

#include <QString>

#include <memory>

/// A sound of the resource pack: a WAV file of 16-bit samples, mono or stereo.
/// Only its header is read until it is sent to a sound device.
struct SoundClip {
    /// The clip at a resource path such as "Audio/SFX/buttonClick"; nothing when there is none or it is no sound.
    static std::shared_ptr<const SoundClip> Find(const QString& resourcePath);
    static std::shared_ptr<const SoundClip> FromFile(const QString& file);

    float Seconds() const;
    QByteArray ReadSamples() const;

    QString file;
    int channels = 0;
    int sampleRate = 0;
    qint64 samplesOffset = 0;
    qint64 samplesBytes = 0;
};
