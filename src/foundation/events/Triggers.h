#pragma once

// Events for when a body with one of `tags` enters or leaves the Body on the same object.

#include "engine/physics/Body.h"
#include "foundation/events/EventDebugable.h"

using ColliderEvent = Event<Ref<Body>>;

class Trigger : public EventDebugable {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTINGS(QString, tags);
    EVENT(VoidEvent, onTriggerEnter);
    EVENT(VoidEvent, onTriggerExit);

    void SendLinks() override { SendLinksOf({&onTriggerEnter, &onTriggerExit}); }

protected:
    void OnCreated() override;
};

class TriggerWithCollider : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTINGS(QString, tags);
    EVENT(ColliderEvent, onTriggerEnter);
    EVENT(ColliderEvent, onTriggerExit);

protected:
    void OnCreated() override;
};
