#pragma once

#include "engine/core/Component.h"

class Clip;
class Cue;
class Track;

/// Plays the clips declared in it, one at a time; the first is its default clip. Use it for motion that code starts,
/// waits for or hears from. What is only for looks is simpler as a QML animation.
class ClipPlayer : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Seconds into the clip.
    Q_PROPERTY(float time READ Time NOTIFY timeChanged)
public:
    SETTING(float, speed) = 1;
    /// Plays the default clip whenever the player is enabled.
    SETTING(bool, autoPlay) = false;
    /// A clip has run to its end.
    EVENT(VoidEvent, onFinished);

    /// Starts a clip from its beginning and shows its first keys at once. Without such a clip it stops and says false.
    Q_INVOKABLE bool Play(const QString& name = {});
    /// Leaves everything where it is. Disabling the player stops it too.
    Q_INVOKABLE void Stop();
    /// Stops, and shows the first keys of the last clip.
    Q_INVOKABLE void Rewind();
    /// Sets the properties again for the present time.
    Q_INVOKABLE void Sample();

    bool IsPlaying() const { return playing_; }
    float Time() const { return time_; }
    /// Of the last clip started, in seconds at speed 1.
    float Length() const { return length_; }
    QString ClipName() const { return clipName_; }

signals:
    void timeChanged();

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override { Stop(); }

private:
    void Seek(float time);

    QString clipName_;
    List<Ref<Track>> tracks_;
    List<Ref<Cue>> cues_;
    float time_ = 0, length_ = 0;
    int nextCue_ = 0;
    /// Counts starts and stops, by which a frame notices that a cue's listener has taken over.
    int run_ = 0;
    bool playing_ = false, loop_ = false;
};
