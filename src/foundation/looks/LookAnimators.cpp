/*
 * Moves, scales, resizes or recolours an object to one of its listed states, at once through
 * OpenState or gradually through LerpToState. LerpToState records the starting look and BeginLerp
 * starts the clock; each OnFrame then advances it and blends from start to goal. When the time is
 * up, OpenState sets the exact goal, whatever the curve's last value was.
 */
#include "foundation/looks/LookAnimators.h"

#include "engine/core/Maths.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/states/StateSequence.h"

namespace {

// Opens each match in list order, so among states that share a name the last one decides the final
// look.
template <class Animator>
void OpenEveryNamed(Animator& animator, const QString& name) {
    for (int i = 0; i < animator.states.size(); ++i) {
        if (animator.states[i]->name == name) animator.OpenState(i);
    }
}

template <class Animator>
void QueueLerp(Animator* animator, int i) {
    // The sequence may run this after the animator is gone, so it checks its reference first.
    const auto lerp = [self = Ref<Animator>(animator)](int state) {
        if (self) self->LerpToState(state);
    };
    animator->sequence->AddObject(lerp, i, animator->states[i]->lerpTime);
}

void PutAt(SceneObject& object, QVector3D place) {
    if (object.IsFlat()) {
        object.SetAnchoredPosition(place.toVector2D());
    } else {
        object.SetPosition(place);
    }
}

QVector3D PlaceOf(const SceneObject& object) {
    return object.IsFlat() ? QVector3D(object.AnchoredPosition()) : object.Position();
}

}  // namespace

SceneObject& LookAnimator::Target() {
    // Resolved on first use, so it also works for calls that come before OnCreated.
    if (!obj) obj = Object();
    return *obj;
}

void LookAnimator::BeginLerp(int i, int stateCount) {
    // Throws before anything changes, so a bad index leaves a running lerp as it was. The pose
    // animators' OpenState ignores such an index instead.
    if (i < 0 || i >= stateCount) ThrowOutOfRange(i, stateCount);
    lerping = true;
    lerpState = i;
    lerpTimer = 0;
}

bool LookAnimator::AdvanceLerp(float seconds) {
    lerpTimer += Clock::FrameTime();
    // For 0.5 seconds in frames of 0.2, the clock goes on at 0.2 and 0.4 and ends at 0.6. A
    // duration of 0 ends on the first frame, before any caller divides by it.
    return lerping = lerpTimer < seconds;
}

float LookAnimator::PoseFactor(float seconds) {
    // At 0.1 of 0.5 seconds, a flat object reads the curve at 0.2 and a board object at 0.1.
    return lerpCurve.Evaluate(Target().IsFlat() ? lerpTimer / seconds : lerpTimer);
}

void PositionStates::OpenState(int i) {
    if (!states.HasIndex(i)) return;
    currentState = i;
    PutAt(Target(), states[i]->pos);
}

void PositionStates::OpenState(const QString& name) {
    OpenEveryNamed(*this, name);
}

void PositionStates::LerpToState(int i) {
    BeginLerp(i, states.size());
    currentPosition = PlaceOf(Target());
}

void PositionStates::CloseAll() {
    currentState = lerpState = -1;
    // lerpState is now -1, so lerping must be off before OnFrame would use it as an index.
    lerping = false;
    lerpTimer = 0;
    lerpFinished.RemoveAllListeners();
}

void PositionStates::OnFrame() {
    if (!lerping) return;
    if (AdvanceLerp(travelTime)) {
        return PutAt(Target(), Lerp(currentPosition, states[lerpState]->pos, PoseFactor(travelTime)));
    }
    OpenState(lerpState);
    // Comes last, with the object in place and lerping already false, so a listener can start the
    // next lerp.
    lerpFinished.Invoke();
}

void TransformState::OpenState(SceneObject& obj) const {
    PutAt(obj, pos);
    obj.SetLocalScale(scale);
    if (!obj.IsFlat()) return obj.SetRotation(Euler(rot));
    if (useSizeDelta) obj.SetSize(sizeDelta);
}

void TransformStates::OpenState(int i) {
    if (!states.HasIndex(i)) return;
    currentState = i;
    states[i]->OpenState(Target());
}

void TransformStates::OpenState(const QString& name) {
    OpenEveryNamed(*this, name);
}

void TransformStates::LerpToState(int i) {
    BeginLerp(i, states.size());
    // The duration comes from the goal state, unlike PositionStates, which has one for all.
    travelTime = states[i]->lerpTime;
    currentPosition = PlaceOf(Target());
    currentScale = Target().LocalScale();
    currentSizeDelta = Target().Size();
}

void TransformStates::AddStateToSequence(int i) {
    QueueLerp(this, i);
}

void TransformStates::OnFrame() {
    if (!lerping) return;
    if (!AdvanceLerp(travelTime)) {
        OpenState(lerpState);
        return lerpFinished.Invoke();
    }
    const TransformState& goal = *states[lerpState];
    const float factor = PoseFactor(travelTime);
    PutAt(Target(), Lerp(currentPosition, goal.pos, factor));
    // A board object glides in position only; its scale and rotation jump when OpenState ends the
    // lerp.
    if (!Target().IsFlat()) return;
    Target().SetLocalScale(Lerp(currentScale, goal.scale, factor));
    // This flag is the animator's; the state's own useSizeDelta decides whether the final size is
    // set.
    if (useSizeDelta) Target().SetSize(Lerp(currentSizeDelta, goal.sizeDelta, factor));
}

void ColorState::OpenState(SceneObject& obj) const {
    if (const auto picture = Picture::Of(&obj)) picture->SetColor(color);
    if (const auto label = obj.Find<Label>()) label->SetColor(color);
}

void ColorStates::OpenState(int i) {
    states[i]->OpenState(Target());
    currentState = i;
}

void ColorStates::OpenState(const QString& name) {
    OpenEveryNamed(*this, name);
}

void ColorStates::AddStateToSequence(int i) {
    QueueLerp(this, i);
}

void ColorStates::LerpToState(int i) {
    // The start colour is read from the picture, so the target must have one.
    currentColor = Picture::Of(&Target())->Color();
    BeginLerp(i, states.size());
}

void ColorStates::OnFrame() {
    if (!lerping) return;
    const ColorState& goal = *states[lerpState];
    if (!AdvanceLerp(goal.lerpTime)) return OpenState(lerpState);
    // The curve is read by the fraction of time passed, for flat and board objects alike.
    Picture::Of(&Target())->SetColor(Lerp(currentColor, goal.color, lerpCurve.Evaluate(lerpTimer / goal.lerpTime)));
}
