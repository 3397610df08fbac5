#pragma once

// Components that move, turn or scale their object over time.

#include <optional>

#include "engine/core/Component.h"

/// Scales from the scale at its creation, and keeps applying the end scale.
class LerpScale : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    QVector3D startScale, endScale;
    std::optional<Curve> animCurve;
    SETTING(float, travelTime) = 0.75f;
    float timer = 0;

    void Init(const Curve& curve, QVector3D scale);

protected:
    void OnCreated() override { startScale = Object()->LocalScale(); }
    void OnFrame() override;
};

/// Makes one journey, from where the object was in its first frame.
class LerpPosition : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    QVector3D startPos, originalPos;
    bool lerp = false;
    CURVE(animCurve) = "easeInOut";
    float timer = 0, speedMultiplier = 1;
    std::function<void()> onFinishedCallback;

    /// It lasts a third of `multiplier` in seconds.
    void StartLerp(QVector3D endPos, float multiplier);

protected:
    void OnStarted() override { startPos = Object()->Position(); }
    void OnFrame() override;
};

/// Moves along one axis by a curve, from where the object was in its first frame.
class CurveMovement : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    CURVE(curve) = "0:0, 0.5:1, 1:0";
    SETTING(bool, move) = false;
    /// "x", "y" or "z".
    SETTING(QString, axis) = "y";
    SETTING(float, animationLength) = 1;
    SETTING(float, distanceMult) = 1;
    float timer = 0, perc = 0;
    QVector3D startPos;

    Q_INVOKABLE void StartMove() { move = true; }

protected:
    void OnStarted() override { startPos = Object()->Position(); }
    void OnFrame() override;
};

/// Moves evenly from where the object was created. On arrival the callback is called in every frame.
class Move : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    QVector3D moveToThisPosition;
    SETTING(float, moveTime) = 1;
    std::function<void()> onFinishedCallback;

    Q_INVOKABLE void StartMove(QVector3D endPos, float seconds);
    void StartMove(QVector3D endPos, float seconds, std::function<void()> callback);

protected:
    void OnCreated() override { startPos = moveToThisPosition = Object()->Position(); }
    void OnFrame() override;

private:
    QVector3D startPos;
    float timer = 0;
};

/// Rises along z by `height`, jumps back, and rises again.
class AddMovement : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, height) = 1;
    SETTING(float, animationTime) = 1;

protected:
    void OnStarted() override { startPos = Object()->LocalPosition(); }
    void OnFrame() override;

private:
    QVector3D startPos;
    float timer = 0;
};

class RotateObject : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// "x", "y" or "z".
    SETTING(QString, axis) = "z";
    /// Degrees a second.
    SETTING(float, speed) = 0;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    QVector3D angles_;
};

/// Holds a curve for other components to read.
class CurveReference : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    CURVE(curve);
};
