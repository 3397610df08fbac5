#pragma once

#include "foundation/states/State.h"

class States;

using StateBoolEvent = Event<Ref<States>, bool>;

/// A state of another machine to open first, when this machine's own object is inactive.
class ParentState : public SceneData {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(States, parentState);
    SETTING(QString, stateName);
};

/// A state that is on, in the debug build's record.
struct StateTest {
    QString name;
    Ref<States> stateParent;
    Ref<State> state;
};

/// The state machine that every screen, modal, tab and multi-look widget is made of.
///
///     SceneObject {
///         States { id: pages; fromChildren: true; initial: "list" }
///         Page { name: "list" }
///         Page { name: "details" }
///     }
///     States { stateList: [State { sName: "on"; goState: [tick, glow] }, State { sName: "off" }] }
///
/// Opening and the object look-ups ignore case; closing one state, IsStateOn, ContainsState and GetState do not.
class States : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    enum class searchType { none, state, obj };
    Q_ENUM(searchType)

    static inline List<StateTest> ActiveStates;

    /// Fired before `currentState` is set.
    EVENT(StringEvent, onStateChanged);
    EVENT(StateBoolEvent, onToggled);
    EVENT(VoidEvent, onStackFinished);
    /// Fired when closing has left no state on; opening another state in place of the open one does not fire it.
    EVENT(VoidEvent, onAllClosed);

    LINKS(State, stateList);
    /// Adds a state for each child of the machine's object that no listed state has, named after the child and with its
    /// displayName, description and stateVariables (an array). Those children start inactive.
    SETTING(bool, fromChildren) = false;
    /// The state that is open when the scene has loaded. Unlike a default state, it never overrides code.
    SETTING(QString, initial);
    LINKS(ParentState, parentStates);
    OPTIONAL_LINK(SceneObject, loadingOverlay);
    SETTING(bool, goToDefaultOnDisable) = false;

    SETTING(QString, currentState);
    SETTING(QString, lastCurrentState);
    SETTING(int, currentStateIndex) = 0;
    /// States shown one after another; the first is on screen.
    SETTINGS(QString, stackOfStates);

    SETTING_AS(searchType, searchFor, searchType) = searchType::none;
    SETTING(QString, searchString);
    LINKS(State, searchResults);

    Q_INVOKABLE void OpenState(const QString& stateName);
    Q_INVOKABLE void OpenState(int stateIndex);
    Q_INVOKABLE void OpenStateSetParent(const QString& stateName) { OpenState(stateName); }
    Q_INVOKABLE void OpenStateSetParent(int stateIndex) { OpenState(stateIndex); }
    Q_INVOKABLE void OpenStateAndParent(const QString& stateName);
    Q_INVOKABLE void OpenStateWithLoading(const QString& stateName);
    Q_INVOKABLE void CloseLoading();
    /// These leave the other states open.
    Q_INVOKABLE void AddOpenState(const QString& stateName);
    Q_INVOKABLE void AddOpenState(int stateIndex);
    Q_INVOKABLE void AddOpenStateChangeSibling(const QString& stateName) { AddOpenState(stateName); }
    Q_INVOKABLE void OpenLastCurrentState() { AddOpenState(lastCurrentState); }
    void OpenStateSetVariables(const QString& stateName, const QStringList& variables);
    void OpenStateSetVariables(const QString& stateName, const QStringList& variables, float closeTime);
    /// For a machine of two states: the second is "on".
    Q_INVOKABLE void ToggleState(bool onoff);
    Q_INVOKABLE void SetDefaultState();

    Q_INVOKABLE void CloseAll();
    Q_INVOKABLE void CloseOneState(const QString& stateName);
    Q_INVOKABLE void CloseCurrent();

    Q_INVOKABLE void AddStateToStack(const QString& stateName);
    Q_INVOKABLE void GoToNextStateInStack();
    Q_INVOKABLE void CloseAllAndClearStack();

    /// Opening does this too: builds what the scene has left when no state has that name yet.
    void MakeReady(const QString& stateName) const { StatesNamed(stateName); }
    Q_INVOKABLE bool IsStateOn(const QString& state) const;
    bool ContainsState(const QString& stateName) const { return bool(GetState(stateName)); }
    Ref<State> GetState(const QString& stateName) const;
    /// By name, these find a state's own objects first and then what lies inside them.
    Ref<SceneObject> GetObject(const QString& objName) const;
    Ref<SceneObject> GetObjectFromState(const QString& stateName, const QString& objName) const;
    Ref<SceneObject> GetObjectFromState(const QString& stateName, int index) const;
    Ref<SceneObject> GetObjectFromCurrentState(const QString& objName) const;
    Ref<SceneObject> GetObjectFromCurrentState(int index) const;

    /// Adds the matches of `searchString` to `searchResults`; an aid for the console.
    Q_INVOKABLE void Search();

protected:
    void OnLinked() override;
    /// Adds the states of children that a later part of the scene has brought.
    void OnChildrenAdded() override;
    void OnStarted() override { SetDefaultState(); }
    void OnDisabled() override;

private:
    /// With `onlyNew`, leaves the children that a state lists as they are.
    void AddStatesOfChildren(bool onlyNew);
    List<Ref<State>> StatesNamed(const QString& stateName) const;
    void OpenParents();
    void OpenParentsIfInactive();
    void SetStateOn(const QString& stateName);
    void SetStateOff(State& state);
    /// CloseAll without telling anyone, for a state that is opened next.
    void TurnAllOff();
    void ReportIfAllClosed();
};
