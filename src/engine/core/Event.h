#pragma once

#include <QColor>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Ref.h"

class AnyEvent;
class Listener;

/// Lets a scene's Listener find the events of an object by name.
class EventOwner {
public:
    /// With an empty name, the first event that the class declares.
    AnyEvent* EventNamed(const QString& name) const;
    /// In the order the class declares them.
    const std::vector<AnyEvent*>& Events() const { return events_; }

private:
    friend class AnyEvent;
    std::vector<AnyEvent*> events_;
};

/// The part of an event that does not depend on its arguments.
class AnyEvent {
public:
    AnyEvent() = default;
    AnyEvent(EventOwner* owner, const char* name) : name_(name) { owner->events_.push_back(this); }
    AnyEvent(const AnyEvent&) = delete;
    virtual ~AnyEvent() = default;

    const char* Name() const { return name_; }
    /// The listeners that the scene declares. They are called first, and code cannot remove them.
    const List<Ref<Listener>>& SceneListeners() const { return sceneListeners_; }
    void AddSceneListener(Listener* listener);
    /// Code has added a listener whose owner is alive.
    virtual bool HasCodeListeners() const { return false; }

protected:
    void CallSceneListeners(const QVariantList& arguments, bool guarded) const;

    const char* name_ = "event";
    List<Ref<Listener>> sceneListeners_;
};

/// An ordered list of listeners. A listener lasts as long as its owner; one that throws is reported and the rest run.
template <class... Arguments>
class Event : public AnyEvent {
public:
    using AnyEvent::AnyEvent;
    using Callback = std::function<void(const Arguments&...)>;

    void AddListener(QObject* owner, Callback callback) {
        listeners_.RemoveIf([](const Entry& entry) { return !entry.owner; });
        listeners_.push_back({owner, std::move(callback)});
    }
    /// The method takes the event's arguments, or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void AddListener(Owner* owner, Method method) {
        AddListener(owner, [owner, method]([[maybe_unused]] const Arguments&... arguments) {
            if constexpr (std::is_invocable_v<Method, Owner*, Arguments...>) {
                (owner->*method)(arguments...);
            } else {
                (owner->*method)();
            }
        });
    }
    void RemoveListeners(const QObject* owner) {
        listeners_.RemoveIf([owner](const Entry& entry) { return entry.owner == owner; });
    }
    /// Removes the listeners that code added.
    void RemoveAllListeners() { listeners_.clear(); }

    bool HasCodeListeners() const override {
        return std::ranges::any_of(listeners_, [](const Entry& entry) { return bool(entry.owner); });
    }

    void Invoke(const Arguments&... arguments) const { Call(true, arguments...); }
    /// For a caller that handles a listener's error itself.
    void InvokeOrThrow(const Arguments&... arguments) const { Call(false, arguments...); }

private:
    struct Entry {
        Ref<QObject> owner;
        Callback callback;
    };

    template <class T>
    static QVariant ToVariant(const T& value) {
        if constexpr (std::is_base_of_v<AnyRef, T>) {
            return QVariant::fromValue(value.Untyped());
        } else {
            return QVariant::fromValue(value);
        }
    }

    // A listener may change the list, or unload the scene that holds this event.
    void Call(bool guarded, const Arguments&... arguments) const {
        const auto listeners = listeners_;
        const char* name = name_;
        if (!sceneListeners_.empty()) CallSceneListeners({ToVariant(arguments)...}, guarded);
        for (const Entry& entry : listeners) {
            if (!entry.owner) continue;
            if (guarded) {
                Guard(name, [&] { entry.callback(arguments...); });
            } else {
                entry.callback(arguments...);
            }
        }
    }

    List<Entry> listeners_;
};

using VoidEvent = Event<>;
using StateEvent = Event<>;
using StringEvent = Event<QString>;
using IntEvent = Event<int>;
using FloatEvent = Event<float>;
using BoolEvent = Event<bool>;
using ColorEvent = Event<QColor>;

extern template class Event<>;
extern template class Event<QString>;
extern template class Event<int>;
extern template class Event<float>;
extern template class Event<bool>;
