#pragma once

#include <QString>
#include <initializer_list>

#include "engine/json/Json.h"

/// When a message may run.
enum class Gate {
    None,
    /// Only while a match exists. While its scene loads the message is kept for later; otherwise it is dropped.
    Match,
};

/// One row of the routing table: a message id, when it may run, and where it goes.
struct Route {
    using Handler = void (*)(const QString& message);

    const char* id;
    Gate gate;
    /// Gets the whole text. None, for an id that is known and needs no action.
    Handler handle;
    /// Called instead when the gate refuses.
    Handler onRefused = nullptr;
};

/// The routing table. Each topic has a file of its own in `routes/`, which adds its rows by defining one of these:
///
///     void OnDrawCard(const DCData& data) { if (data.drawCard) Player::Reference->DrawCards(data.cards); }
///
///     const Routes kRoutes{
///         {"drawCard", Gate::Match, To<OnDrawCard>},
///         {"profileData", Gate::None, To<&Profile::SetProfileData>},
///     };
class Routes {
public:
    Routes(std::initializer_list<Route> rows);

    /// Ids match exactly. Nothing, for an id that no row names.
    static const Route* Find(const QString& id);
    /// Every id that a row names, in no particular order.
    static QStringList Ids();
    /// The ids that more than one row names, which is a mistake.
    static QStringList Duplicates();
};

namespace routing {

template <class Parameter>
std::decay_t<Parameter> ArgumentFrom(const QString& message) {
    if constexpr (std::is_same_v<std::decay_t<Parameter>, QString>) {
        return message;
    } else {
        return json::Read<std::decay_t<Parameter>>(message);
    }
}

template <class... Parameter>
void Call(void (*function)(Parameter...), [[maybe_unused]] const QString& message) {
    function(ArgumentFrom<Parameter>(message)...);
}

template <class Result, class Owner, class... Parameter>
void Call(Result (Owner::*method)(Parameter...), [[maybe_unused]] const QString& message) {
    if (Owner::Reference) (*Owner::Reference.*method)(ArgumentFrom<Parameter>(message)...);
}

}  // namespace routing

/// A handler that calls `target`: a function, or a method of its class's `Reference` if there is one at the moment.
/// The target takes the whole text, a record to be read from it, or nothing.
template <auto target>
void To(const QString& message) {
    routing::Call(target, message);
}
