/*
 * Binds a scene's event to a method called by name. Bind must come first, since it splits `call`
 * and registers the listener; Fire then looks up the receiver anew each time.
 */
#include "engine/core/Listener.h"

#include <QJSValue>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/Templates.h"
#include "engine/core/Types.h"

void Listener::Bind(QObject* enclosing) {
    QObject* owner = source ? source.Get() : enclosing;
    const auto* events = dynamic_cast<EventOwner*>(owner);
    AnyEvent* found = events ? events->EventNamed(eventName) : nullptr;
    if (!found) return ReportSceneFault(owner, "has no event \"" + eventName + '"');

    if (!call.isEmpty()) method = call.section('.', 1);
    // A listener with only an onFired handler needs no method; one with neither is reported.
    if (!method.isEmpty() || !isSignalConnected(QMetaMethod::fromSignal(&Listener::fired))) CheckMethod();
    found->AddSceneListener(this);
}

void Listener::CheckMethod() {
    const QMetaObject* type = !call.isEmpty() ? TypeNamed(CalledClass()) : target ? target->metaObject() : nullptr;
    if (!type) return ReportSceneFault(this, "has no target for \"" + (call.isEmpty() ? method : call) + '"');
    if (!HasMember(*type, method)) {
        ReportSceneFault(this, QString("%1 has no method \"%2\"").arg(type->className(), method));
    }
}

void Listener::Fire(const QVariantList& eventArguments) {
    emit fired(eventArguments.value(0));
    if (method.isEmpty()) return;

    QObject* receiver = target;
    if (!call.isEmpty()) {
        receiver = Component::FindAnyOf(*TypeNamed(CalledClass()));
        if (!receiver) throw StepError("there is no " + CalledClass() + " to call " + method + " on");
    }
    // A target destroyed since loading is passed over quietly, whereas a missing instance for
    // `call` throws.
    if (!receiver) return;

    // Dropping surplus values lets a method without parameters answer an event that carries one.
    if (!argument.isValid()) {
        CallByName(receiver, method, eventArguments, SurplusArguments::Dropped);
        return;
    }
    // A QML array can arrive as a QJSValue; unpacked, ["a", 2] becomes two arguments.
    const QVariant given =
        argument.metaType() == QMetaType::fromType<QJSValue>() ? argument.value<QJSValue>().toVariant() : argument;
    CallByName(receiver, method, given.typeId() == QMetaType::QVariantList ? given.toList() : QVariantList{given});
}
