/*
 * Runs counters from the frame clock and shows them as text, events or a picture's fill. Countdown
 * takes off whole seconds once Start has set a time, and writes what is left through TimeLeft,
 * which its subclasses format. Timer counts up to a limit, and BarFill drives a fill along a
 * curve.
 */
#include "foundation/text/Countdowns.h"

#include <cmath>

#include "engine/core/Maths.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"

namespace {
/// Halves go to the even number.
QString Rounded(double value) {
    return QString::number(std::nearbyint(value), 'f', 0);
}
}  // namespace

void Countdown::OnCreated() {
    if (!countdownText) countdownText = Find<Label>();
}

void Countdown::Start(double seconds, const QString& prefix) {
    appendToText = prefix;
    currentTime = seconds;
    finished = seconds <= 0;
    if (finished) onLessThanZero.Invoke();
}

void Countdown::OnFrame() {
    if (currentTime <= 0) {
        finished = true;
        currentTime = 0;
        return;
    }
    Write(appendToText + TimeLeft());
    timer += Clock::FrameTime();
    if (timer < 1) return;
    // The remainder is kept so that the count does not drift. After a frame of 2.5 s, 1.5 stays in
    // timer and the next frame takes off another second.
    timer -= 1;
    currentTime -= 1;
    if (currentTime > 0) return;
    timer = 0;
    Write("0s");
    // Comes last, after timer is reset, so that a listener can start a new count.
    Finished();
}

void Countdown::Write(const QString& text) {
    if (countdownText) countdownText->SetText(text);
}

QString Countdown::HoursAndMinutes() const {
    return Rounded(std::trunc(currentTime / 3600)) + "h " + Minutes();
}

QString Countdown::Minutes() const {
    return Rounded(std::fmod(currentTime / 60, 60)) + "m";
}

QString Countdown::WholeSeconds() const {
    return Rounded(currentTime) + "s";
}

void TimeStampCountdown::SetCurrentTime(double timestamp, const QString& appendText) {
    timeStamp = timestamp;
    nowTime = Clock::UtcNow();
    Start(timeStamp - nowTime, appendText);
}

QString TimeStampCountdown::TimeLeft() const {
    // 45 s reads "0h 1m", as 0.75 minutes is rounded, and 30 s reads "30s".
    return currentTime > 30 ? HoursAndMinutes() : WholeSeconds();
}

void TimeStampCountdownSimple::OnFrame() {
    // Reports the share that has passed: with 15 of 60 seconds left, perc is 0.75.
    if (currentTime > 0) onUpdate.Invoke(perc = totalTime > 0 ? (totalTime - currentTime) / totalTime : 0);
    Countdown::OnFrame();
}

QString TimeStampCountdownSimple::TimeLeft() const {
    return currentTime >= 3600 ? HoursAndMinutes() : currentTime >= 60 ? Minutes() : WholeSeconds();
}

void TimeStampCountdownSimple::Finished() {
    Countdown::Finished();
    if (const auto action = onFinishedAction) action();
}

void Timer::OnEnabled() {
    timer = startTime;
    if (bReset) bActive = true;
}

void Timer::SetNewTimeLimit(float newTime) {
    timeLimit = newTime;
    timer = 0;
    bActive = true;
}

void Timer::SubtractPercentageTime(float perc) {
    bActive = true;
    // With a limit of 40, a perc of 0.25 takes 10 seconds off the count.
    timer = std::max(timer - timeLimit * perc, 0.f);
}

void Timer::OnFrame() {
    if (!bActive) return;
    timer += Clock::FrameTime();
    const float fraction = timeLimit != 0 ? timer / timeLimit : 0;
    percentFinished.Invoke(fraction);
    percentFinishedInverse.Invoke(1 - fraction);
    if (timeLimit <= 0 || timer < timeLimit) return;
    timer = timeLimit;
    // Cleared before the event, so that a listener can restart the count with SetNewTimeLimit.
    bActive = false;
    onTimesUp.Invoke();
}

void BarFill::OnFrame() {
    // Counts in animation lengths, not seconds: 0.4 s of 0.8 s make 0.5.
    timer += Clock::FrameTime() / animationTime;
    fillImage->SetFill(Lerp(0, fillLimit, curve.Evaluate(timer)));
}
