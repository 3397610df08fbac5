#pragma once

#include "engine/core/Component.h"

/// Says that the event `eventFired` of `compLink` calls `functionImCalling`.
struct LinkComponent {
    QString functionImCalling;
    Ref<Component> compLink;
    QString eventFired;
};

/// A component that can be told which events call it.
class Linkable {
public:
    virtual ~Linkable() = default;
    virtual void SendLinks() = 0;
    virtual void SetLink(Component* script, const QString& eventName, const AnyEvent& event) = 0;
};

/// An event source that knows, for debugging a scene's wiring, which others of its kind call it.
class EventDebugable : public Component, public Linkable {
    Q_OBJECT
    QML_ANONYMOUS
public:
    List<LinkComponent> links;

    void SendLinks() override {}
    void SetLink(Component* script, const QString& eventName, const AnyEvent& event) override;

protected:
    void OnCreated() override { SendLinks(); }
    void SendLinksOf(std::initializer_list<const AnyEvent*> events);
};
