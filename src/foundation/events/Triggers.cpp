/*
 * Listens to the Body on the same object and passes its contacts on, filtered by tag. Relay serves
 * both components, and raises an event with or without the other body according to the event's
 * type.
 */
#include "foundation/events/Triggers.h"

namespace {

template <class AnyTrigger, class Raised>
void Relay(AnyTrigger* trigger, ColliderEvent& contact, const Raised& raised) {
    contact.AddListener(trigger, [trigger, &raised](const Ref<Body>& other) {
        // Raises once for each matching entry: a tag listed twice raises the event twice, an
        // unlisted one not at all.
        for (auto count = std::ranges::count(trigger->tags, other->Object()->tag); count > 0; --count) {
            if constexpr (std::is_same_v<Raised, ColliderEvent>) {
                raised.Invoke(other);
            } else {
                raised.Invoke();
            }
        }
    });
}

}  // namespace

void Trigger::OnCreated() {
    // The base call runs SendLinks, which reports this trigger's events to their targets.
    EventDebugable::OnCreated();
    Relay(this, Find<Body>()->onEntered, onTriggerEnter);
    Relay(this, Find<Body>()->onLeft, onTriggerExit);
}

void TriggerWithCollider::OnCreated() {
    Relay(this, Find<Body>()->onEntered, onTriggerEnter);
    Relay(this, Find<Body>()->onLeft, onTriggerExit);
}
