/*
 * Reads a Ref, treating an object retired this frame as already gone.
 */
#include "engine/core/Ref.h"

#include "engine/core/Errors.h"

QObject* AnyRef::Untyped() const {
    QObject* object = object_.data();
    return !retired_.isEmpty() && retired_.contains(object) ? nullptr : object;
}

QObject* AnyRef::Required(const char* where) const {
    if (QObject* object = Untyped()) return object;
    // From "[T = Label]" this takes "Label".
    const QString type = QString::fromUtf8(where).section("T = ", 1).section(']', 0, 0);
    throw StepError("used an absent " + type);
}
