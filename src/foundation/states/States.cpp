/*
 * Switches the objects of a machine's states on and off by name and tracks what is open. The scene
 * hooks gather the states and open the initial or default one. After that, the opening methods
 * open the parents of an inactive object, turn the old states off through TurnAllOff unless they
 * add to them, turn the new ones on and set currentState last. The closing methods end in
 * ReportIfAllClosed, which replacing one state by another skips. The stack is a queue that feeds
 * the same OpenState.
 */
#include "foundation/states/States.h"

#include "engine/core/Scenes.h"

#include "engine/core/Templates.h"
#include "engine/platform/Platform.h"
#include "foundation/log/Log.h"

namespace {

const QString kScheduledClose = "CloseAll";

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Searches breadth first: the list grows by the children of each object looked at, so with a state
// holding A and B, both are compared before anything inside A. The loop goes by index because
// appending may move the elements.
Ref<SceneObject> FindObject(const List<Ref<State>>& states, const QString& name) {
    List<Ref<SceneObject>> objects;
    for (const auto& state : states) objects.Append(state->goState);
    for (int i = 0; i < objects.size(); ++i) {
        const auto object = objects[i];
        if (!object) continue;
        if (SameName(object->Name(), name)) return object;
        objects.Append(object->Children());
    }
    return {};
}

}  // namespace

void States::OnLinked() {
    AddStatesOfChildren(false);
    if (initial.isEmpty()) return;

    const auto first = GetState(initial);
    if (!first) return ReportSceneFault(this, "has no state \"" + initial + '"');
    // Done directly and not through SetStateOn, so onStateChanged does not fire for the initial
    // state and no parents are opened.
    for (const auto& state : stateList) state->TurnOff();
    first->TurnOn();
    currentState = initial;
    currentStateIndex = stateList.IndexOf(first);
}

void States::OnChildrenAdded() {
    AddStatesOfChildren(true);
}

void States::AddStatesOfChildren(bool onlyNew) {
    for (const auto& child : fromChildren ? Object()->Children() : List<Ref<SceneObject>>()) {
        const auto listsChild = [&](const Ref<State>& state) { return state->goState.Contains(child); };
        if (child == loadingOverlay || child->Name().isEmpty()) continue;
        const bool listed = std::ranges::any_of(stateList, listsChild);
        if (onlyNew && listed) continue;
        // Comes before the second check, so that on loading the children that a listed state holds
        // start inactive too. For children added later those were skipped above, and an open one
        // stays open.
        child->SetActive(false);
        if (listed) continue;

        auto* state = new State(this);
        state->sName = child->Name();
        state->displayName = child->property("displayName").toString();
        state->description = child->property("description").toString();
        state->goState = {child};
        for (const QVariant& variable : child->property("stateVariables").toList()) {
            state->stateVariables.push_back(variable.value<StateVariable*>());
        }
        stateList.push_back(state);
    }
}

void States::OnDisabled() {
    if (goToDefaultOnDisable) SetDefaultState();
}

List<Ref<State>> States::StatesNamed(const QString& stateName) const {
    const auto named = [&] {
        auto found = stateList;
        found.RemoveIf([&](const Ref<State>& state) { return !SameName(state->sName, stateName); });
        return found;
    };
    // A state that is not there yet may be in a part of the scene that is still to be built.
    if (auto found = named(); !found.empty() || Scenes::IsComplete()) return found;
    // Builds the rest of the scene at once, so looking up an unknown name during loading has that
    // cost too.
    Scenes::FinishLoading();
    return named();
}

void States::OpenParents() {
    for (const auto& entry : parentStates) entry->parentState->OpenState(entry->stateName);
}

void States::OpenParentsIfInactive() {
    if (!Object()->IsActive()) OpenParents();
}

// Several states may share the name: each is turned on and fires the event, and currentStateIndex
// ends at the last of them.
void States::SetStateOn(const QString& stateName) {
    const auto named = StatesNamed(stateName);
    for (const auto& state : named) {
        state->TurnOn();
        const bool recorded = std::ranges::count(ActiveStates, state, &StateTest::state) > 0;
        if (Platform::IsDebugBuild() && Object()->IsLive() && !recorded) {
            ActiveStates.push_back({state->sName, this, state});
        }
        currentStateIndex = stateList.IndexOf(state);
        onStateChanged.Invoke(state->sName);
    }
    if (Platform::IsDebugBuild() && named.size() > 1) Log::SendToServer("MORE THAN 1 STATE WAS TURNED ON", false);
}

void States::SetStateOff(State& state) {
    const bool wasOn = state.bOn;
    state.TurnOff();
    if (!wasOn) return;
    ActiveStates.RemoveIf([&](const StateTest& record) { return record.state == &state || !record.stateParent; });
}

// Names are copied first: a caller may pass `currentState` or the head of the queue, which closing changes.

void States::OpenState(const QString& stateName) {
    const QString name = stateName;
    OpenParentsIfInactive();
    // Off comes before on: the other way round, TurnAllOff would also close the state just opened.
    // It clears currentState as well, which is why that is set at the end.
    TurnAllOff();
    SetStateOn(name);
    currentState = name;
}

void States::OpenState(int stateIndex) {
    if (stateList.HasIndex(stateIndex)) OpenState(stateList[stateIndex]->sName);
}

void States::OpenStateAndParent(const QString& stateName) {
    const QString name = stateName;
    if (Object()->IsActive()) OpenParents();
    OpenState(name);
}

void States::OpenStateWithLoading(const QString& stateName) {
    if (loadingOverlay) loadingOverlay->SetActive(true);
    OpenState(stateName);
}

void States::CloseLoading() {
    if (loadingOverlay) loadingOverlay->SetActive(false);
}

void States::AddOpenState(const QString& stateName) {
    const QString name = stateName;
    OpenParentsIfInactive();
    SetStateOn(name);
    currentState = name;
}

void States::AddOpenState(int stateIndex) {
    if (!stateList.HasIndex(stateIndex))
        return Log::SendToServer("States error: index sent is larger than array", false);
    AddOpenState(stateList[stateIndex]->sName);
}

// Turns the states on without SetStateOn, so onStateChanged does not fire and currentStateIndex
// keeps its value.
void States::OpenStateSetVariables(const QString& stateName, const QStringList& variables) {
    const QString name = stateName;
    OpenParentsIfInactive();
    TurnAllOff();
    for (const auto& state : StatesNamed(name)) {
        state->TurnOn();
        state->SetVariables(variables);
    }
    currentState = name;
}

void States::OpenStateSetVariables(const QString& stateName, const QStringList& variables, float closeTime) {
    OpenStateSetVariables(stateName, variables);
    CancelDelayed(kScheduledClose);
    // Scheduled after opening, because opening cancels a pending close. A later OpenState cancels
    // this one through TurnAllOff, while AddOpenState leaves it running.
    After(
        closeTime, [this] { CloseAll(); }, kScheduledClose);
}

void States::ToggleState(bool onoff) {
    if (stateList.size() == 2) OpenState(onoff ? 1 : 0);
    onToggled.Invoke(this, onoff);
}

// The first state marked as default wins; without one, whatever is open stays open.
void States::SetDefaultState() {
    for (const auto& state : stateList) {
        if (!state->bDefault) continue;
        TurnAllOff();
        return OpenState(state->sName);
    }
}

void States::CloseAll() {
    TurnAllOff();
    ReportIfAllClosed();
}

void States::TurnAllOff() {
    lastCurrentState = std::exchange(currentState, {});
    // Runs over a copy, so that a change to stateList while states turn off cannot upset the loop.
    for (const auto& state : List(stateList)) SetStateOff(*state);
    // Otherwise a close timed for the previous state would shut the one opened next.
    CancelDelayed(kScheduledClose);
}

// Looks at the states and not at what has just changed, so closing a machine with nothing open
// fires the event again.
void States::ReportIfAllClosed() {
    if (std::ranges::none_of(stateList, [](const Ref<State>& state) { return state->bOn; })) onAllClosed.Invoke();
}

void States::CloseOneState(const QString& stateName) {
    for (const auto& state : StatesNamed(stateName)) {
        // StatesNamed ignores case, so this narrows its matches to the exact name.
        if (state->sName == stateName) SetStateOff(*state);
    }
    ReportIfAllClosed();
}

void States::CloseCurrent() {
    const QString name = currentState;
    currentState.clear();
    CloseOneState(name);
}

// The first entry opens at once and later ones wait. After "a" and "b" are added, "a" is open;
// GoToNextStateInStack removes "a" and opens "b", and the call after that empties the stack,
// closes everything and fires onStackFinished.
void States::AddStateToStack(const QString& stateName) {
    stackOfStates.push_back(stateName);
    if (stackOfStates.size() == 1) OpenState(stateName);
}

void States::GoToNextStateInStack() {
    if (stackOfStates.empty()) return;
    stackOfStates.RemoveAt(0);
    if (!stackOfStates.empty()) return OpenState(stackOfStates.front());
    CloseAll();
    onStackFinished.Invoke();
}

void States::CloseAllAndClearStack() {
    CloseAll();
    stackOfStates.clear();
}

bool States::IsStateOn(const QString& state) const {
    const auto found = GetState(state);
    return found && found->bOn;
}

// Takes the first exact match among the states known so far and, unlike StatesNamed, does not
// finish loading the scene.
Ref<State> States::GetState(const QString& stateName) const {
    for (const auto& state : stateList) {
        if (state->sName == stateName) return state;
    }
    return {};
}

Ref<SceneObject> States::GetObject(const QString& objName) const {
    const auto found = FindObject(stateList, objName);
    if (!found) Log::SendToServer("OBJECT NAME NOT FOUND: " + objName, false);
    return found;
}

Ref<SceneObject> States::GetObjectFromState(const QString& stateName, const QString& objName) const {
    return FindObject(StatesNamed(stateName), objName);
}

Ref<SceneObject> States::GetObjectFromState(const QString& stateName, int index) const {
    for (const auto& state : StatesNamed(stateName)) {
        if (const auto object = state->goState.ValueOr(index)) return object;
    }
    return {};
}

Ref<SceneObject> States::GetObjectFromCurrentState(const QString& objName) const {
    return GetObjectFromState(currentState, objName);
}

Ref<SceneObject> States::GetObjectFromCurrentState(int index) const {
    return GetObjectFromState(currentState, index);
}

void States::Search() {
    const auto matches = [this](const QString& name) { return name.contains(searchString, Qt::CaseInsensitive); };
    for (const auto& state : stateList) {
        if (searchFor == searchType::state && matches(state->sName)) searchResults.push_back(state);
        for (const auto& object : state->goState) {
            // A state is added once for each of its objects that matches, so it can appear several
            // times.
            if (searchFor == searchType::obj && object && matches(object->Name())) searchResults.push_back(state);
        }
    }
}
