#pragma once

#include <QtQml/qqml.h>

/// Adds types to the QML module Tessaran. The build writes one of these for each folder of classes.
struct TypeRegistration {
    explicit TypeRegistration(void (*registerTypes)());
};

void RegisterAllTypes();
void RememberType(const QMetaObject& type);

/// The registered class of that C++ name, or nothing.
const QMetaObject* TypeNamed(const QString& className);

template <class T>
void RegisterType() {
    qmlRegisterTypesAndRevisions<T>("Tessaran", 1);
    RememberType(T::staticMetaObject);
}
