#pragma once

// Gestures on a scene object, which must be `pickable`.

#include "foundation/events/EventDebugable.h"

class Button;

class Tap : public EventDebugable {
    Q_OBJECT
    QML_ELEMENT
public:
    EVENT(VoidEvent, onTapUp);
    EVENT(VoidEvent, onTapDown);

    /// The coming release fires nothing.
    Q_INVOKABLE void CancelMouseUp() { cancelled_ = true; }

protected:
    void OnPointerPressed() override { onTapDown.Invoke(); }
    void OnPointerReleased() override;

private:
    bool cancelled_ = false;
};

/// A card's clicks. A double click sends a single click first, and dragging onto the card counts as a single click.
class Click : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    EVENT(VoidEvent, onSingleClicked);
    EVENT(VoidEvent, onDoubleClicked);
    EVENT(VoidEvent, onMouseDown);
    SETTING(float, doubleClickThreshold) = 0.3f;
    double doubleClickStart = -1;
    bool alreadySent = false;

    /// While this says true, as it does while a match waits for the server's prompts, no card reacts.
    static inline std::function<bool()> isSuspended;

protected:
    void OnPointerPressed() override;
    void OnPointerReleased() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;
};

class Hold : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, holdTime) = 0.35f;
    EVENT(VoidEvent, onHold);
    /// Only after `onHold`.
    EVENT(VoidEvent, onLetGo);
    bool touchingMe = false, keepTime = false;
    float timer = 0;

    /// Forgets the press without an event.
    Q_INVOKABLE void Reset();

protected:
    void OnPointerPressed() override { touchingMe = keepTime = true; }
    void OnFrame() override;
    void OnPointerReleased() override { LetGo(); }
    void OnPointerExited() override { LetGo(); }

private:
    void LetGo();
};

/// Calls back on the second of successive clicks on its object, or on a control inside it.
class DoubleTap : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    std::function<void()> onDoublClick;

    void Initialize(std::function<void()> callback) { onDoublClick = std::move(callback); }

protected:
    void OnFrame() override;

private:
    bool IsUnderPointer() const;

    bool pressed_ = false;
    int clickCount_ = 0;
    double lastClickTime_ = 0;
};

/// Recognises a double click for a subclass to act on.
class DoubleClick : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    double doubleClickStart = -1;

protected:
    void OnPointerReleased() override;
    virtual void OnDoubleClick() {}
};

/// A button made of a board object.
class Button3D : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Only for a release on the object.
    EVENT(VoidEvent, mouseUp);
    EVENT(VoidEvent, mouseDown);
    /// Every frame.
    EVENT(VoidEvent, mouseOver);
    EVENT(VoidEvent, mouseExit);
    bool isMouseOver = false;

protected:
    void OnPointerPressed() override { mouseDown.Invoke(); }
    void OnPointerOver() override;
    void OnPointerExited() override;
    void OnPointerReleased() override;
};

/// Branches on whether the button that it sits on can be pressed.
class ButtonInteractableCheck : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    EVENT(VoidEvent, onCanInteract);
    EVENT(VoidEvent, onCanNotInteract);
    Ref<Button> myButton;

    Q_INVOKABLE void _CanInteract();

protected:
    void OnCreated() override;
};
