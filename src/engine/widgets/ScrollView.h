#pragma once

#include "engine/core/SceneObject.h"

/// A clipped view onto one larger child, its content, which the player drags or turns the wheel on.
class ScrollView : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollViewBase)
    Q_PROPERTY(bool horizontal MEMBER horizontal_ NOTIFY horizontalChanged)
public:
    /// Fired with the new Fraction().
    EVENT(FloatEvent, onScrolled);
    EVENT(VoidEvent, onDragBegan);
    EVENT(VoidEvent, onDragEnded);
    /// The skin's Flickable.
    LINK(QQuickItem, flickable);

    /// How far a notch of the wheel scrolls, in every view.
    static inline float scrollSensitivity = 20;

    Ref<SceneObject> Content() const { return Child(0); }
    bool IsHorizontal() const { return horizontal_; }
    /// Pixels scrolled from the top, or from the left.
    float Offset() const;
    Q_INVOKABLE void SetOffset(float offset);
    float MaxOffset() const;
    /// 0 at the top or the left, 1 at the other end.
    float Fraction() const;
    Q_INVOKABLE void SetFraction(float fraction);
    /// Goes to the end once the content has been laid out, as a chat does after a new line.
    Q_INVOKABLE void ScrollToEnd();
    /// Scrolls as little as brings that descendant into view.
    void Reveal(const QQuickItem* item);
    bool IsDragging() const { return flickable->property("dragging").toBool(); }
    Q_INVOKABLE void SetScrollable(bool scrollable) { flickable->setProperty("interactive", scrollable); }

    // For the skin.
    Q_INVOKABLE void NoteScrolled() { onScrolled.Invoke(Fraction()); }
    Q_INVOKABLE void NoteDragging(bool dragging) { (dragging ? onDragBegan : onDragEnded).Invoke(); }
    Q_INVOKABLE void TurnWheel(float notches);

signals:
    void horizontalChanged();

private:
    bool horizontal_ = false;
};
