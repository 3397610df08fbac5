/*
 * Collects registration functions until RegisterAllTypes runs them, and keeps a lookup from C++
 * class name to meta-object.
 */
#include "engine/core/Types.h"

#include <QHash>
#include <utility>
#include <vector>

namespace {
// Made on first use, so that registrations running as static initialisers find it whatever their
// order.
std::vector<void (*)()>& Pending() {
    static std::vector<void (*)()> pending;
    return pending;
}

QHash<QString, const QMetaObject*> types;
}  // namespace

TypeRegistration::TypeRegistration(void (*registerTypes)()) {
    Pending().push_back(registerTypes);
}

void RegisterAllTypes() {
    for (const auto registerTypes : std::exchange(Pending(), {})) registerTypes();
    qmlRegisterModule("Tessaran", 1, 0);
}

void RememberType(const QMetaObject& type) {
    types.insert(QString::fromUtf8(type.className()), &type);
}

const QMetaObject* TypeNamed(const QString& className) {
    return types.value(className);
}
