#pragma once

#include <QPointer>

#include "engine/core/Component.h"

/// The one dispatcher of pointer moments, for flat objects and the board alike. They go to the components of the
/// topmost pickable object; a control or a blocking object in front keeps them from it.
class Pointer {
public:
    /// The topmost item that takes the pointer at that place, or nothing.
    static QQuickItem* ItemAt(QVector2D position);
    /// That item if it is a pickable object.
    static Ref<SceneObject> Pick(QVector2D position);
    /// The pickable object under the pointer in this frame.
    static Ref<SceneObject> Hovered() { return hovered_; }
    /// Whether a control or a blocking object is under the pointer.
    static bool IsOverControl();

private:
    friend class Input;

    static void Dispatch();
    static void Release();
    static void Tell(const Ref<SceneObject>& object, void (Component::*hook)());
    static void Tell(const Ref<SceneObject>& object, const std::function<void(Component&)>& tell);

    /// Whether the window has drawn a frame since the last pick. A window that never draws is looked under anyway.
    enum class Drawn { Never, SincePick, NotSincePick };

    static inline QPointer<QObject> watched_;
    static inline Drawn drawn_ = Drawn::Never;
    static inline Ref<SceneObject> hovered_, pressed_, lastClicked_;
    static inline QVector2D pressedAt_, pickedAt_{-1, -1};
    static inline long long pickedFrame_ = -1;
    static inline double lastClickTime_ = 0;
    static inline int clickCount_ = 0;
};
