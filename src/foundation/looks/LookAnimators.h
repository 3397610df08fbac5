#pragma once

// Named looks that an object can jump or glide to. A flat object's `pos` is its offset, with y up, from where its
// anchors put it; a board object's is its place in the world.

#include "engine/core/Component.h"

class StateSequence;

/// What the three animators share: the object, and the clock of a glide.
class LookAnimator : public Component {
    Q_OBJECT
    QML_ANONYMOUS
public:
    /// By default the component's own object.
    OPTIONAL_LINK(SceneObject, obj);
    SETTING(int, currentState) = 0;
    CURVE(lerpCurve) = "easeInOut";
    bool lerping = false;
    int lerpState = 0;
    float lerpTimer = 0;

protected:
    void OnCreated() override { Target(); }

    SceneObject& Target();
    void BeginLerp(int i, int stateCount);
    /// Counts this frame, and ends the lerp once it has lasted `seconds`. Returns whether it goes on.
    bool AdvanceLerp(float seconds);
    /// A flat object runs through the curve once in `seconds`; for a board object the curve's time is in seconds.
    float PoseFactor(float seconds);
};

class PositionState : public SceneData {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, name);
    SETTING(QVector3D, pos);
};

class PositionStates : public LookAnimator {
    Q_OBJECT
    QML_ELEMENT
public:
    LINKS(PositionState, states);
    SETTING(float, travelTime) = 0.5f;
    EVENT(VoidEvent, lerpFinished);
    /// Where the lerp started.
    QVector3D currentPosition;

    Q_INVOKABLE void OpenState(int i);
    Q_INVOKABLE void OpenState(const QString& name);
    Q_INVOKABLE void LerpToState(int i);
    /// Stops a lerp where it is, and drops the listeners that code added.
    Q_INVOKABLE void CloseAll();

protected:
    void OnFrame() override;
};

class StateClass : public SceneData {
    Q_OBJECT
    QML_ANONYMOUS
public:
    SETTING(QString, name);
    /// How long a lerp to this look takes.
    SETTING(float, lerpTime) = 0.5f;

    virtual void OpenState(SceneObject&) const {}
};

class TransformState : public StateClass {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QVector3D, pos);
    SETTING(QVector3D, scale) = {1, 1, 1};
    /// Board objects only.
    SETTING(QVector3D, rot);
    /// Flat objects only.
    SETTING(bool, useSizeDelta) = false;
    SETTING(QVector2D, sizeDelta);

    void OpenState(SceneObject& obj) const override;
};

class TransformStates : public LookAnimator {
    Q_OBJECT
    QML_ELEMENT
public:
    LINKS(TransformState, states);
    /// Whether a flat object's size glides too.
    SETTING(bool, useSizeDelta) = false;
    OPTIONAL_LINK(StateSequence, sequence);
    EVENT(VoidEvent, lerpFinished);
    float travelTime = 0;
    /// Where the lerp started.
    QVector3D currentPosition, currentScale;
    QVector2D currentSizeDelta;

    Q_INVOKABLE void OpenState(int i);
    Q_INVOKABLE void OpenState(const QString& name);
    Q_INVOKABLE void LerpToState(int i);
    Q_INVOKABLE void AddStateToSequence(int i);

protected:
    void OnFrame() override;
};

class ColorState : public StateClass {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QColor, color);

    void OpenState(SceneObject& obj) const override;
};

/// Recolours a picture or a label; only a picture can glide.
class ColorStates : public LookAnimator {
    Q_OBJECT
    QML_ELEMENT
public:
    LINKS(ColorState, states);
    OPTIONAL_LINK(StateSequence, sequence);
    /// Where the lerp started.
    QColor currentColor;

    Q_INVOKABLE virtual void OpenState(int i);
    Q_INVOKABLE virtual void OpenState(const QString& name);
    Q_INVOKABLE virtual void AddStateToSequence(int i);
    Q_INVOKABLE virtual void LerpToState(int i);

protected:
    void OnFrame() override;
};
