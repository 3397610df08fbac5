#pragma once

#include <QEvent>
#include <QRectF>
#include <QVariant>
#include <functional>
#include <optional>

#include "engine/core/SceneObject.h"

/// A label, control or pickable object that shows on screen, in window pixels from the top left.
struct ScreenItem {
    QString name, text;
    /// It reacts to a click at its centre: it is enabled and nothing covers it.
    bool clickable = false;
    QRectF rect;
    QQuickItem* item = nullptr;
};

/// Plays the client as a person would, with real pointer and key events. The console and the tests share it.
///
/// A target is "Class.field", an object's name, a visible text, or "x,y". An operation throws when it cannot be done.
class Driver {
public:
    /// `wait` lets that many seconds pass, and always at least one frame.
    explicit Driver(std::function<void(float seconds)> wait) : wait_(std::move(wait)) {}

    List<ScreenItem> Items() const;
    /// Whether some visible text contains this one.
    bool Shows(const QString& text) const;
    bool CanClick(const QString& target) const;
    QPointF Locate(const QString& target) const;
    static QPointF CentreOf(const QQuickItem* item);

    void Click(const QString& target) { Click(Locate(target)); }
    void Click(QPointF point);
    void DoubleClick(const QString& target) { DoubleClick(Locate(target)); }
    void DoubleClick(QPointF point);
    void Hold(const QString& target, float seconds) { Hold(Locate(target), seconds); }
    void Hold(QPointF point, float seconds);
    void Drag(const QString& from, const QString& to) { Drag(Locate(from), Locate(to)); }
    void Drag(QPointF from, QPointF to);
    void MoveTo(QPointF point);
    void Press(QPointF point);
    void Release(QPointF point);
    void TurnWheel(QPointF point, int notches);

    void Type(const QString& text);
    /// A name such as "Return", "Tab", "Esc" or "Ctrl+A".
    void Key(const QString& name);
    void Wait(float seconds) { wait_(seconds); }

    static QVariant Get(const QString& field);
    static void Set(const QString& field, const QVariant& value);
    static QVariant Call(const QString& method, const QVariantList& arguments);

private:
    QQuickItem* FindTarget(const QString& target) const;
    void SendMouse(QEvent::Type type, QPointF point);
    void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

    std::function<void(float)> wait_;
    bool held_ = false;
    /// The clicks of a double click bear one time, however long the frames between them take.
    std::optional<ulong> doubleClickTime_;
};
