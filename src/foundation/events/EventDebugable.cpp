/*
 * Records which events call a component: SendLinksOf walks the scene listeners of the given events
 * and lets each Linkable target note the sender and the event's name.
 */
#include "foundation/events/EventDebugable.h"

#include "engine/core/Listener.h"

void EventDebugable::SetLink(Component* script, const QString& eventName, const AnyEvent& event) {
    links.push_back({event.SceneListeners().front()->method, script, eventName});
}

void EventDebugable::SendLinksOf(std::initializer_list<const AnyEvent*> events) {
    for (const AnyEvent* event : events) {
        for (const auto& listener : event->SceneListeners()) {
            auto* linkable = dynamic_cast<Linkable*>(listener->target.Get());
            // Targets of other kinds give a null cast and are passed over.
            if (linkable) linkable->SetLink(this, event->Name(), *event);
        }
    }
}
