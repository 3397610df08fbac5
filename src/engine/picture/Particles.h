#pragma once

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/picture/Sprite.h"

/// A burst or a stream of small sprites, born anywhere in the item, on a screen or lying on a board object. Lengths are
/// the item's pixels; directions are degrees clockwise from up.
///
/// Where a particle is follows from `time` alone. So it costs nothing while hidden, and with `autoPlay` off `time` can
/// be bound to a clip's.
class Particles : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float time READ Time WRITE SetTime)
public:
    /// A resource path; by default a soft spark.
    SETTING(QString, source);
    SETTING_AS(QColor, startColor, color) = Qt::white;
    /// By default the colour does not change. Particles fade in and out by themselves.
    SETTING(QColor, endColor);
    SETTING(bool, additive) = true;
    SETTING(int, count) = 24;
    /// The seconds over which they are born; 0 is a burst.
    SETTING(float, duration) = 0;
    SETTING(float, life) = 0.8f;
    /// Each is born again when it dies; a `duration` equal to `life` makes an even stream.
    SETTING(bool, loop) = false;
    /// Plays whenever it is shown.
    SETTING(bool, autoPlay) = true;

    SETTING(float, direction) = 0;
    /// The width of the fan they fly in.
    SETTING(float, spread) = 360;
    /// How far along its way a particle starts; with a negative `speed` they gather.
    SETTING(float, startRadius) = 0;
    SETTING(float, speed) = 200;
    /// How quickly the speed dies away, per second.
    SETTING(float, drag) = 0;
    /// Downwards, per second squared.
    SETTING(float, gravity) = 0;
    /// Degrees a second that they circle the centre.
    SETTING(float, swirl) = 0;
    SETTING(float, startSize) = 30;
    SETTING(float, endSize) = 8;
    /// At most this many degrees a second, either way.
    SETTING(float, spin) = 0;
    /// Above 1, particles are that much longer than wide and point along their way.
    SETTING(float, stretch) = 1;
    /// By what fraction a particle's speed, size and life may fall short.
    SETTING(float, variety) = 0.5f;

    Particles();

    Q_INVOKABLE void Play();
    /// Removes the particles at once.
    Q_INVOKABLE void Stop();
    bool IsPlaying() const { return playback_.IsRunning(); }
    float Time() const { return time_; }
    void SetTime(float time);

protected:
    void OnShownChanged() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    bool ShowsAnythingAt(float time) const { return time >= 0 && (loop || time < duration + life); }
    Routine Run();

    Routine playback_;
    float time_ = -1;
    unsigned seed_;
    bool wasLive_ = false;
};
