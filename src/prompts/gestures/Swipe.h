#pragma once

#include "engine/core/Component.h"

/// Recognises a flick up or down that begins on its card. A pause before the release cancels it.
class Swipe : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The one that is pressed.
    static inline Ref<Swipe> currentlySwipedCard;

    EVENT(VoidEvent, onSwipedDown);
    EVENT(VoidEvent, onSwipedUp);

    static bool aCardIsBeingSwiped();
    void OnSwipeDown() { Raise(onSwipedDown); }
    void OnSwipeUp() { Raise(onSwipedUp); }

protected:
    void OnPointerPressed() override;
    void OnPointerDragged() override;
    void OnPointerReleased() override;

private:
    static void Raise(const VoidEvent& event);

    QVector2D lastMousePos;
    /// Pixels in one frame.
    float swipeThreshold = 7;
    bool swipedDown = false, swipedUp = false;
    float stillSeconds_ = 0;
};
