#pragma once

#include "engine/core/Component.h"

/// A component that hears the events of a clip played on its object or above it.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void AnimationEvent() = 0;
    virtual void AnimationEvent(int i) = 0;
};

/// Passes a clip's events on, to the scene's listeners or to the receivers in its object and below it.
class AnimationEvent : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    EVENT(VoidEvent, onEventTriggered);
    EVENT(IntEvent, onEventTriggeredInt);

    Q_INVOKABLE void TriggerEvent() { onEventTriggered.Invoke(); }
    Q_INVOKABLE void TriggerEventInt(int i) { onEventTriggeredInt.Invoke(i); }
    Q_INVOKABLE void FindEventRecievers();
    Q_INVOKABLE void FindEventRecieversInt(int index);

private:
    void TellReceivers(const std::function<void(IAnimationEventReceiver&)>& tell);
};

using AnimatorBoolEvent = Event<QString, bool>;
using AnimatorIntEvent = Event<QString, int>;
using AnimatorFloatEvent = Event<QString, float>;

class BoolParameter : public SceneData {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, name);
    SETTING(bool, boolValue) = false;
    EVENT(AnimatorBoolEvent, boolEvent);
};

class IntParameter : public SceneData {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, name);
    SETTING(int, intValue) = 0;
    EVENT(AnimatorIntEvent, intEvent);
};

class FloatParameter : public SceneData {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, name);
    SETTING(float, floatValue) = 0;
    EVENT(AnimatorFloatEvent, floatEvent);
};

/// Hands stored parameters to whichever animators listen.
class AnimationParameter : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINKS(BoolParameter, bools);
    LINKS(IntParameter, ints);
    LINKS(FloatParameter, floats);

    Q_INVOKABLE void SetParameter();
};

class AnimationParameterToggle : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINKS(BoolParameter, bools);

    Q_INVOKABLE void SetParameter(bool value);
};
