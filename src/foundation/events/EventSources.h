#pragma once

// Small components that raise an event at some moment, for a scene's listeners to act on.

#include "foundation/events/EventDebugable.h"

class States;

class Die : public EventDebugable {
    Q_OBJECT
    QML_ELEMENT
public:
    /// By default the component's own object.
    OPTIONAL_LINK(SceneObject, dieObject);
    EVENT(StateEvent, onDie);

    Q_INVOKABLE void Death();
};

class OnOff : public EventDebugable {
    Q_OBJECT
    QML_ELEMENT
public:
    EVENT(VoidEvent, onEnable);
    EVENT(VoidEvent, onDisable);

    void SendLinks() override { SendLinksOf({&onEnable, &onDisable}); }

protected:
    void OnEnabled() override { onEnable.Invoke(); }
    void OnDisabled() override { onDisable.Invoke(); }
};

/// One branch of an IntSwitch.
class SwitchCase : public SceneData {
    Q_OBJECT
    QML_ELEMENT
public:
    EVENT(VoidEvent, myEvent);
};

class IntSwitch : public EventDebugable {
    Q_OBJECT
    QML_ELEMENT
public:
    LINKS_AS(SwitchCase, onSwitch, cases);

    Q_INVOKABLE void Switch(int i) { onSwitch[i]->myEvent.Invoke(); }
};

class StateCheck : public SwitchCase {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, stateName);
};

/// Fires the entry named like a machine's current state, and every entry "default" that comes before it.
class StateSwitch : public EventDebugable {
    Q_OBJECT
    QML_ELEMENT
public:
    /// By default the machine on the same object.
    OPTIONAL_LINK(States, stateComponent);
    LINKS(StateCheck, states);

    Q_INVOKABLE void Switch();
};

class LoopTimer : public EventDebugable {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, timer) = 0;
    SETTING(float, timeLimit) = 1;
    EVENT(StateEvent, onTimesUp);
    EVENT(FloatEvent, percentFinished);
    EVENT(FloatEvent, percentFinishedInverse);

    void SendLinks() override { SendLinksOf({&percentFinished, &percentFinishedInverse, &onTimesUp}); }

protected:
    void OnEnabled() override { timer = 0; }
    void OnFrame() override;
};

/// Fires after a random time between `min` and `max`; with `bRepeat`, again at that same interval.
class RandomTime : public EventDebugable {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, min) = 0;
    SETTING(float, max) = 1;
    SETTING(bool, bUseOnEnable) = false;
    SETTING(bool, bRepeat) = false;
    EVENT(StateEvent, timesUp);

    Q_INVOKABLE void StartRandomTime();
    Q_INVOKABLE void TimesUp() { timesUp.Invoke(); }
    void SendLinks() override { SendLinksOf({&timesUp}); }

protected:
    void OnEnabled() override;
    void OnDisabled() override { CancelAllDelayed(); }
};

class Chance : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    EVENT(VoidEvent, onOutComeTrue);
    EVENT(VoidEvent, onOutComeFalse);

    /// In percent.
    Q_INVOKABLE void ChanceCheck(float chanceAmount);
};

class RandomInt : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(int, min) = 0;
    /// Never drawn itself.
    SETTING(int, max) = 1;
    EVENT(IntEvent, onRandomNumber);

    Q_INVOKABLE void GetInt();
};

/// A callback that can be compared, so that whoever keeps it can drop it again.
struct Action {
    Ref<QObject> target;
    QString method;

    void operator()() const;
    bool operator==(const Action&) const = default;
};
using ActionEvent = Event<Action>;

/// Offers its `CallBack` to another component while it is enabled.
class DelegateEvent : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    EVENT(ActionEvent, setDelegate);
    EVENT(ActionEvent, removeDelegate);
    EVENT(StateEvent, callBack);

    Q_INVOKABLE void CallBack() { callBack.Invoke(); }

protected:
    void OnEnabled() override { setDelegate.Invoke({this, "CallBack"}); }
    void OnDisabled() override { removeDelegate.Invoke({this, "CallBack"}); }
};
