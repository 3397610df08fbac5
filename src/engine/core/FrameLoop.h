#pragma once

#include "engine/core/Event.h"

class Component;

/// Runs the frames. A frame is: the started hooks, input and pointer moments, fixed steps, frame hooks, delayed calls,
/// routines, late frame hooks, destruction, and `onFrameEnd`.
class FrameLoop {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    /// For the engine's own services, which are not components.
    static inline VoidEvent onFrameEnd;

    /// Runs frames at 60 Hz from a timer, so that they go on while the window is minimised. After a second without
    /// input or drawing they come at an eighth of that rate, until the next input or drawn frame.
    static void RunInRealTime();
    /// Back to the full rate at once: input has arrived.
    static void Wake();
    /// A frame now, at whatever rate: something has arrived for the frame hooks, such as a server's message.
    static void RunSoon();
    /// From now on time passes only through Step, for QML's animations and the UTC clock too.
    static void UseSteppedClock();
    static bool IsStepped();
    static void Step(float seconds = kFrameSeconds);

    /// These calls are dropped if their owner is destroyed first.
    static void AtEndOfFrame(QObject* owner, std::function<void()> call);
    static void NextFrame(QObject* owner, std::function<void()> call);
    /// Runs what waits for the end of the frame.
    static void FinishFrame();

    /// Tells every running component.
    static void NotifyFocus(bool hasFocus);
    static void NotifyQuit();

private:
    friend class SceneObject;
    /// Empties every Ref to the members of a tree now, and deletes its root at the end of the frame.
    static void Retire(QObject* root, const List<QObject*>& members);
    static void TellEveryComponent(const std::function<void(Component&)>& tell);
};
