#pragma once

#include "engine/core/Component.h"

class MixerGroup;
class Voice;
struct SoundClip;

/// Plays one clip at a time, and stops when it is disabled. Playing is counted in frame time, so a sound lasts just as
/// long without a sound device or under a stepped clock.
class AudioSource : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// A resource path; a change takes effect at the next Play.
    SETTING(QString, clip);
    OPTIONAL_LINK(MixerGroup, group);
    SETTING(float, volume) = 1;
    SETTING(float, pitch) = 1;
    SETTING(bool, loop) = false;

    AudioSource();
    ~AudioSource() override;

    /// Starts from the beginning. A clip that cannot be found plays nothing.
    Q_INVOKABLE void Play();
    Q_INVOKABLE void Stop();
    Q_INVOKABLE bool IsPlaying() const { return voice_ != nullptr; }
    /// The volume after the mixer.
    float Gain() const;

protected:
    void OnLateFrame() override;
    void OnDisabled() override { Stop(); }

private:
    float Pitch() const;

    std::unique_ptr<Voice> voice_;
    float secondsLeft_ = 0;
};
