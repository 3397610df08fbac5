#pragma once

#include <QVector2D>

#include "engine/core/List.h"

class QWindow;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    QVector2D position, delta;
    TouchPhase phase = TouchPhase::Began;
};

/// The keyboard, mouse and touches as they are in this frame. "Down" and "up" hold for one frame; a button changes at
/// most once a frame, and only buttons let go one right after the other change in the same frame. Positions are canvas
/// pixels with y up. The first finger also counts as the left button.
class Input {
public:
    static void Watch(QWindow* window);

    /// Letter and digit keys go by their place on a US keyboard, whatever the layout.
    static bool KeyDown(Qt::Key key);
    static bool KeyHeld(Qt::Key key);
    static bool KeyUp(Qt::Key key);
    static bool AnyKeyDown();
    /// Whether keys are going into an input field.
    static bool IsTyping();

    static bool MouseDown(Qt::MouseButton button = Qt::LeftButton);
    static bool MouseHeld(Qt::MouseButton button = Qt::LeftButton);
    static bool MouseUp(Qt::MouseButton button = Qt::LeftButton);
    static QVector2D MousePosition();
    /// When the last press or release happened, in seconds from any start. A slow frame does not delay it.
    static double MouseButtonTime();
    /// Notches turned in this frame; away from the player is positive.
    static float Wheel();

    static const List<Touch>& Touches();
    /// Frame time since a key, button, finger, wheel or the pointer last moved. Idle animations rest when it is long.
    static double SecondsSinceInput();

private:
    friend class FrameLoop;
    static void BeginFrame();
};
