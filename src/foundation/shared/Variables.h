#pragma once

#include <optional>

#include "engine/core/Component.h"

/// Texts by name, for a SetText to show.
class DataDictionary : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Texts = QHash<QString, QString>;

    /// Shared with whoever handed it over.
    std::shared_ptr<Texts> data = std::make_shared<Texts>();

    /// Empties the dictionary held until now.
    void SetData(std::shared_ptr<Texts> newData);
    std::optional<QString> GetData(const QString& name) const;
};

/// Reads a named text, int or bool setting of another component and passes it on.
class GetVariable : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(QObject, variableSource);
    SETTING(QString, variableName);
    SETTING(QString, variableValueString);
    SETTING(int, variableValueInt) = 0;
    SETTING(bool, variableValueBool) = false;
    EVENT(StringEvent, onGetString);
    EVENT(IntEvent, onGetInt);
    EVENT(BoolEvent, onGetBool);

    Q_INVOKABLE void GrabVariable();
};
