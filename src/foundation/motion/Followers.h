#pragma once

// Components that put their object where something else is.

#include "engine/core/Component.h"

/// Marks its object as a waypoint of a Follow, and names the next one.
class NextPosition : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(SceneObject, nextPosition);
};

/// Steers the Body on its object to a target, and on along the target's waypoints.
class Follow : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(SceneObject, followThisObject);
    SETTING(float, speed) = 1;
    /// At each waypoint, and in every fixed step spent at the last.
    EVENT(VoidEvent, onArrived);

    Q_INVOKABLE void SetFollowObject(SceneObject* target) { followThisObject = target; }
    Q_INVOKABLE void SetSpeed(float unitsPerSecond) { speed = unitsPerSecond; }
    Q_INVOKABLE void Stop();

protected:
    void OnFixedStep() override;
};

/// Eases after a target, and destroys its object once the target is gone.
class LerpFollow : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(SceneObject, _target);
    SETTING(QVector3D, _offset);
    /// The share of the distance covered each frame.
    SETTING(float, _speed) = 0.1f;
    SETTING(bool, follow) = false;

    void Initialize(SceneObject* target, float speed, float startTime, QVector3D offset);
    Q_INVOKABLE void Follow() { follow = true; }

protected:
    void OnFrame() override;
};

/// Hangs under the pointer, `dist` from the main camera.
class AttachToMouse3D : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, dist) = 5;

protected:
    void OnFrame() override;
};

/// The same in fixed steps, and at a fixed height.
class AttachToMouse : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, dist) = 5;

protected:
    void OnFixedStep() override;
};

/// Keeps the same offset from its anchors as `target`.
class AttachToUI : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(SceneObject, target);

protected:
    void OnFrame() override;
};

class SetPosition : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void PositionOfOtherObject(SceneObject* other);
};

class CenterOnEnable : public Component {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnStarted() override { Object()->SetAnchoredPosition({}); }
};

/// Ties a board object to the hint that belongs to it.
class Hint3D : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(SceneObject, hint);
};
