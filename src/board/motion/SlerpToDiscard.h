#pragma once

#include "board/model/Location.h"
#include "engine/core/Component.h"

/// Flies its card along an arc, once, and then removes itself.
class SlerpToDiscard : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// How many flights are heading for the discard pile.
    static inline int cardsLerpingToDiscard = 0;

    QVector3D startPos, endPos;
    double startTime = 0;
    /// How far below the midpoint, along z, the arc's centre lies.
    SETTING(float, heightControl) = 5;
    /// From the fraction of the travel time to the fraction of the way.
    CURVE(speedCurve);
    std::function<void(Ref<SceneObject>)> onFinishCallbackGO;
    std::function<void()> onFinishCallBack;
    location lerpToLocation = location::None;
    /// The least seconds between two steps.
    SETTING(float, framesPerSecond) = 0;
    float timer = 0;
    /// Whether the card turns to its resting angle on the way.
    SETTING(bool, rotate) = true;
    SETTING(int, amountLerpingToDiscard) = 0;

    void Init(const Curve& curve, QVector3D endp, location loc, std::function<void(Ref<SceneObject>)> onFinish);
    void Init(const Curve& curve, QVector3D endp, std::function<void()> onFinish);
    void Init(const Curve& curve, QVector3D endp, float height);

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Launch(const Curve& curve, QVector3D endp);
};
