#pragma once

#include "engine/core/Component.h"

class Label;
class Picture;

/// Writes the time left into the label that it sits on.
class Countdown : public Component {
    Q_OBJECT
    QML_ANONYMOUS
public:
    /// By default the component's own object.
    OPTIONAL_LINK(Label, countdownText);
    /// Goes before the time.
    SETTING(QString, appendToText);
    /// The seconds left.
    SETTING(double, currentTime) = -1;
    bool finished = false;
    EVENT(VoidEvent, onFinished);
    /// Instead of `onFinished`, when it is started with no time left.
    EVENT(VoidEvent, onLessThanZero);

protected:
    void OnCreated() override;
    void OnFrame() override;

    void Start(double seconds, const QString& prefix);
    virtual QString TimeLeft() const = 0;
    virtual void Finished() { onFinished.Invoke(); }
    QString HoursAndMinutes() const;
    QString Minutes() const;
    QString WholeSeconds() const;

private:
    void Write(const QString& text);

    float timer = 0;
};

/// Counts down to a moment.
class TimeStampCountdown : public Countdown {
    Q_OBJECT
    QML_ELEMENT
public:
    double timeStamp = 0, nowTime = 0;

    /// `timestamp` is in seconds since 1970.
    Q_INVOKABLE void SetCurrentTime(double timestamp, const QString& appendText);

protected:
    QString TimeLeft() const override;
};

/// Counts down a number of seconds.
class TimeStampCountdownSimple : public Countdown {
    Q_OBJECT
    QML_ELEMENT
public:
    /// What `perc` is a share of.
    SETTING(float, totalTime) = 0;
    float perc = 0;
    EVENT(FloatEvent, onUpdate);
    std::function<void()> onFinishedAction;

    Q_INVOKABLE void SetCurrentTime(double seconds, const QString& appendText) { Start(seconds, appendText); }

protected:
    void OnFrame() override;
    QString TimeLeft() const override;
    void Finished() override;
};

/// Counts up to a limit once, and reports its progress on the way.
class Timer : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, timer) = 0;
    SETTING(float, timeLimit) = 0;
    /// Where the count starts whenever the component is enabled.
    SETTING(float, startTime) = 0;
    SETTING(bool, bActive) = false;
    /// Starts counting whenever the component is enabled.
    SETTING(bool, bReset) = false;
    EVENT(StateEvent, onTimesUp);
    EVENT(FloatEvent, percentFinished);
    EVENT(FloatEvent, percentFinishedInverse);

    Q_INVOKABLE void SetTime(float newTime) { timer = newTime; }
    /// Restarts the count.
    Q_INVOKABLE void SetNewTimeLimit(float newTime);
    Q_INVOKABLE void SubtractPercentageTime(float perc);

protected:
    void OnEnabled() override;
    void OnFrame() override;
};

/// Grows a picture's fill from nothing to its limit each time it is shown.
class BarFill : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    CURVE(curve) = "easeOut";
    LINK(Picture, fillImage);
    SETTING(float, animationTime) = 0.8f;
    SETTING(float, fillLimit) = 0;
    float timer = 0;

    Q_INVOKABLE void SetFillAmount(float fill) { fillLimit = fill; }

protected:
    void OnEnabled() override { timer = 0; }
    void OnFrame() override;
};
