#pragma once

// Components that write into a label, by default the one that they sit on.

#include "engine/core/Component.h"

class DataDictionary;
class Label;

/// Shows one text of a list's element. A CellSpawner says which element.
class TextCell : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The name of the object that carries the list, a ReturnString.
    SETTING(QString, stringSourceObject);
    Ref<Component> stringSource;
    SETTING(QString, stringVarName);
    SETTING(int, myIndex) = 0;
    SETTING(bool, solo) = false;
    SETTING(bool, allCaps) = false;

protected:
    void OnStarted() override;
};

class AddToString : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(Label, text);
    SETTING(QString, stringToAdd);

    Q_INVOKABLE void AddToBeginning(const QString& added) { Surround(added, {}); }
    Q_INVOKABLE void AddToBeginning() { AddToBeginning(stringToAdd); }
    Q_INVOKABLE void AddToEnd(const QString& added) { Surround({}, added); }
    Q_INVOKABLE void AddToEnd() { AddToEnd(stringToAdd); }

private:
    void Surround(const QString& before, const QString& after);
};

/// Shows a named setting of a component, or an entry of a dictionary. An unknown name changes nothing.
class SetText : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(QObject, script);
    OPTIONAL_LINK(DataDictionary, dataDict);
    SETTING(QString, variableName);
    OPTIONAL_LINK(Label, myText);

    Q_INVOKABLE void SetTextValue();
    Q_INVOKABLE void SetTextValueDictionary();

protected:
    void OnCreated() override;
};
