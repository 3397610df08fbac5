#pragma once

#include <QMetaObject>
#include <QVariant>

enum class SurplusArguments { Refused, Dropped };

/// Whether the class has an invokable method or a writable property of that name.
bool HasMember(const QMetaObject& type, const QString& name);

/// Calls the overload that suits the arguments best, or else sets the property of that name. Throws when nothing suits.
QVariant CallByName(QObject* object, const QString& name, const QVariantList& arguments,
                    SurplusArguments surplus = SurplusArguments::Refused);
