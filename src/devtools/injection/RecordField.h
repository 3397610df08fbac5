#pragma once

#include <QJsonDocument>
#include <QVariant>

#include "engine/json/Json.h"

/// Shows a record to the console as JSON, and takes it back the same way, for fields that are records or lists.
namespace record_field {

template <class T>
QVariant ToVariant(const T& record) {
    return QJsonDocument::fromJson(json::Write(record).toUtf8()).toVariant();
}

template <class T>
void FromVariant(T& record, const QVariant& value) {
    const QJsonDocument document = QJsonDocument::fromVariant(value);
    record = json::Read<T>(QString::fromUtf8(document.toJson(QJsonDocument::Compact)));
}

}  // namespace record_field

// clang-format off
#define RECORD_FIELD(Type, member) \
    Q_PROPERTY(QVariant member READ member##_Read WRITE member##_Write) \
    QVariant member##_Read() const { return record_field::ToVariant(member); } \
    void member##_Write(const QVariant& value) { record_field::FromVariant(member, value); } \
    Type member
// clang-format on
