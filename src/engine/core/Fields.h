#pragma once

// A field declared with one of these macros is a plain member that scenes, the console and look-ups reach by name.
//
//     LINK(Label, timeText);              Ref<Label>; a scene that leaves it empty does not load
//     OPTIONAL_LINK(States, tabs);        the same, but it may be left empty
//     LINKS(SceneObject, seatMarks);      List<Ref<SceneObject>>, given as ids or as objects declared in place
//     SETTING(float, warnAt) = 5;         any value that QML knows
//     SETTINGS(QString, names);           List<QString>, given as an array
//     CURVE(lerpCurve) = "easeOut";       a Curve, given as text
//     EVENT(StringEvent, onChanged);      an event that a scene's Listener can name
//
// QML reserves names that start with a capital, or with "on" and a capital. The _AS forms give such a member another
// name in scenes: LINK_AS(SimpleState, onState, stateWhenOn).

#include <QtQml/qqmlregistration.h>

#include <QQmlListProperty>
#include <QVariant>

#include "engine/core/Curve.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace fields {

/// `object` if it is a `type`; otherwise nothing, and the scene's load fails.
QObject* Checked(const QObject* owner, const char* field, const char* type, QObject* object);
void SetCurve(const QObject* owner, const char* field, Curve& curve, const QString& text);

template <class Links>
QQmlListProperty<QObject> ListOf(QObject* owner, Links& links, void (*append)(QQmlListProperty<QObject>*, QObject*)) {
    using Property = QQmlListProperty<QObject>;
    return Property(
        owner, &links, append, [](Property* list) -> qsizetype { return static_cast<Links*>(list->data)->size(); },
        [](Property* list, qsizetype index) { return static_cast<Links*>(list->data)->at(index).Untyped(); },
        [](Property* list) { static_cast<Links*>(list->data)->clear(); });
}

template <class T>
QVariantList ToVariants(const List<T>& values) {
    QVariantList variants;
    for (const T& value : values) variants.append(QVariant::fromValue(value));
    return variants;
}

template <class T>
void FromVariants(List<T>& values, const QVariantList& variants) {
    values.clear();
    for (const QVariant& variant : variants) values.push_back(variant.value<T>());
}

}  // namespace fields

// clang-format off
#define LINK_FIELD(Type, member, name, required) \
    Q_PROPERTY(QObject* name READ member##_Read WRITE member##_Write DESIGNABLE required) \
    QObject* member##_Read() const { return member.Untyped(); } \
    void member##_Write(QObject* linked) { member.SetUntyped(fields::Checked(this, #name, #Type, linked)); } \
    Ref<Type> member

#define LINK(Type, member) LINK_FIELD(Type, member, member, true)
#define LINK_AS(Type, member, name) LINK_FIELD(Type, member, name, true)
#define OPTIONAL_LINK(Type, member) LINK_FIELD(Type, member, member, false)
#define OPTIONAL_LINK_AS(Type, member, name) LINK_FIELD(Type, member, name, false)

#define LINKS_AS(Type, member, name) \
    Q_PROPERTY(QQmlListProperty<QObject> name READ member##_Read) \
    QQmlListProperty<QObject> member##_Read() { \
        return fields::ListOf(this, member, [](QQmlListProperty<QObject>* links, QObject* linked) { \
            static_cast<List<Ref<Type>>*>(links->data)->emplace_back().SetUntyped( \
                fields::Checked(links->object, #name, #Type, linked)); \
        }); \
    } \
    List<Ref<Type>> member
#define LINKS(Type, member) LINKS_AS(Type, member, member)

#define SETTING_AS(Type, member, name) \
    Q_PROPERTY(Type name MEMBER member) \
    Type member
#define SETTING(Type, member) SETTING_AS(Type, member, member)

#define SETTINGS(Type, member) \
    Q_PROPERTY(QVariantList member READ member##_Read WRITE member##_Write) \
    QVariantList member##_Read() const { return fields::ToVariants(member); } \
    void member##_Write(const QVariantList& values) { fields::FromVariants(member, values); } \
    List<Type> member

#define CURVE(member) \
    Q_PROPERTY(QString member READ member##_Read WRITE member##_Write) \
    QString member##_Read() const { return member.Text(); } \
    void member##_Write(const QString& keys) { fields::SetCurve(this, #member, member, keys); } \
    Curve member

#define EVENT(Type, member) Type member{this, #member}
// clang-format on
