/*
 * Instantiates the event types that the header declares extern, and calls the listeners that
 * scenes declare, where the definition of Listener is needed.
 */
#include "engine/core/Event.h"

#include "engine/core/Listener.h"

template class Event<>;
template class Event<QString>;
template class Event<int>;
template class Event<float>;
template class Event<bool>;

AnyEvent* EventOwner::EventNamed(const QString& name) const {
    for (AnyEvent* event : events_) {
        if (name.isEmpty() || name == QLatin1String(event->Name())) return event;
    }
    return nullptr;
}

void AnyEvent::AddSceneListener(Listener* listener) {
    sceneListeners_.push_back(listener);
}

void AnyEvent::CallSceneListeners(const QVariantList& arguments, bool guarded) const {
    // Name and list are copied before the first call, because a listener may destroy this event.
    const char* name = name_;
    for (const auto& listener : List<Ref<Listener>>(sceneListeners_)) {
        if (!listener) continue;
        if (guarded) {
            Guard(name, [&] { listener->Fire(arguments); });
        } else {
            listener->Fire(arguments);
        }
    }
}
