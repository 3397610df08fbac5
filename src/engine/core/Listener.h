#pragma once

#include "engine/core/Fields.h"

/// A scene's binding of an event to a method. It listens to the object or component it is declared in.
///
///     Listener { event: "onClick"; target: clock; method: "Restart" }
///     Listener { call: "Menu.OpenMenu"; argument: "Settings" }      // the first event, to the one Menu
///     Listener { event: "onStateChanged"; onFired: pop.restart() }  // for looks only
///
/// The method is Q_INVOKABLE, or a property to set. It gets `argument` if given (an array for several), else what the
/// event carries if it takes that. An event or method that does not exist fails the scene's load.
class Listener : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING_AS(QString, eventName, event);
    /// Whose event it is, when not the enclosing object's.
    OPTIONAL_LINK(QObject, source);
    OPTIONAL_LINK(QObject, target);
    SETTING(QString, method);
    /// "Class.Method", on the first instance of that class; for the single managers of other files.
    SETTING(QString, call);
    SETTING(QVariant, argument);

    void Bind(QObject* enclosing);
    void Fire(const QVariantList& eventArguments);

signals:
    void fired(QVariant value);

private:
    QString CalledClass() const { return call.section('.', 0, 0); }
    void CheckMethod();
};
