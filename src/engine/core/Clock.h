#pragma once

/// Time as the frame loop sees it. All of it follows a stepped clock, so never ask the system for the time.
class Clock {
public:
    static constexpr float kFixedStepSeconds = 0.02f;

    /// How long the last frame took, in seconds.
    static float FrameTime() { return frameTime_; }
    /// Seconds of frame time since the program started.
    static double Time() { return time_; }
    static long long Frame() { return frame_; }
    /// Seconds since 1970-01-01 UTC.
    static double UtcNow();

private:
    friend class FrameLoop;

    static inline float frameTime_ = 0;
    static inline double time_ = 0;
    static inline long long frame_ = 0;
    /// While the clock is stepped, the UTC time at which Time() was 0.
    static inline double steppedEpoch_ = 0;
};
