/*
 * Forwards a clip's events and stored parameter values to whoever listens. Both searches for
 * receivers go through TellReceivers, which picks out by dynamic_cast the components that
 * implement the interface, while the parameter components invoke each entry's own event with its
 * name and value.
 */
#include "foundation/events/AnimationEvent.h"

void AnimationEvent::FindEventRecievers() {
    TellReceivers([](IAnimationEventReceiver& receiver) { receiver.AnimationEvent(); });
}

void AnimationEvent::FindEventRecieversInt(int index) {
    TellReceivers([index](IAnimationEventReceiver& receiver) { receiver.AnimationEvent(index); });
}

void AnimationEvent::TellReceivers(const std::function<void(IAnimationEventReceiver&)>& tell) {
    for (const auto& component : Object()->FindAll<Component>(true)) {
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component.Get())) tell(*receiver);
    }
}

void AnimationParameter::SetParameter() {
    for (const auto& one : bools) one->boolEvent.Invoke(one->name, one->boolValue);
    for (const auto& one : ints) one->intEvent.Invoke(one->name, one->intValue);
    for (const auto& one : floats) one->floatEvent.Invoke(one->name, one->floatValue);
}

void AnimationParameterToggle::SetParameter(bool value) {
    // The assignment also stores the value in the entry, so boolValue keeps what was last sent.
    for (const auto& one : bools) one->boolEvent.Invoke(one->name, one->boolValue = value);
}
