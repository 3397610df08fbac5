#pragma once

#include "engine/core/Component.h"

class States;

enum class openType { only, additive, additiveSibling };

/// One step of a sequence. Of a callback, an object and a state, only the first that is set acts.
struct SequenceObject {
    QString stateName;
    Ref<States> states;
    ::openType openType = ::openType::only;
    Ref<SceneObject> obj;
    bool activeState = false;
    std::function<void()> callback;
    std::function<void(const QString&)> callbackString;
    QString callbackParameterString;
    std::function<void(int)> callbackInt;
    int callbackParameterInt = 0;
    bool callbackInvoked = false;
    float timer = 0;

    bool HasCallback() const { return callback || callbackString || callbackInt; }
    bool isNull() const { return stateName.isEmpty() && !states && !obj && !HasCallback(); }
    void MakeNull() { *this = {}; }
};

/// Plays queued steps in turn: each acts, then holds for its time, and at least for one frame.
class StateSequence : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The head is the step in progress.
    List<SequenceObject> sequenceObjects;
    float sequenceTimer = 0;
    SequenceObject currentState;

    void AddObject(const SequenceObject& step) { sequenceObjects.push_back(step); }
    void AddObject(const QString& state, const Ref<States>& states, openType type, float timer);
    void AddObject(const Ref<SceneObject>& obj, bool activeState, float timer);
    void AddObject(std::function<void()> action, float timer);
    void AddObject(std::function<void(const QString&)> action, const QString& stringParam, float timer);
    void AddObject(std::function<void(int)> action, int intParam, float timer);
    void AddSpacer(const QString& name, float timeAmount);
    /// Also ends the step in progress.
    Q_INVOKABLE void Clear();

protected:
    void OnFrame() override;

private:
    SequenceObject& NewStep(float timer);
    void Act();

    /// Apart from `currentState`, which reads as null once its object is destroyed.
    bool inStep_ = false;
};
