#pragma once

#include "engine/core/Component.h"

class Label;
class QQmlComponent;

/// A list of options for the developer screens, each an object named after its option, that can be searched.
class DebugDropdown : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, currentSelection);
    /// The list of options, shown and hidden.
    LINK(SceneObject, selectionWindow);
    /// Where `option` objects are made, inside the list.
    OPTIONAL_LINK(SceneObject, optionParent);
    /// A button with a DebugDropdownButton, for SetOptions.
    OPTIONAL_LINK(QQmlComponent, option);
    List<Ref<SceneObject>> names;
    /// An option was chosen from the list.
    EVENT(StringEvent, onSelected);

    Q_INVOKABLE void ToggleSelectionWindow() { selectionWindow->SetActive(!selectionWindow->IsActive()); }
    Q_INVOKABLE void Select(const QString& text);
    void AddObject(const Ref<SceneObject>& object);
    /// The first option whose name holds the text, in any case, becomes the selection.
    Q_INVOKABLE void Search(const QString& text);
    /// Replaces the options with buttons made from `option`.
    void SetOptions(const List<QString>& options);

protected:
    void OnCreated() override { ToggleSelectionWindow(); }
};

/// One option of a DebugDropdown: a button named after it.
class DebugDropdownButton : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(DebugDropdown, dropdown);
    OPTIONAL_LINK(Label, text);

    Q_INVOKABLE void Select();

protected:
    void OnEnabled() override { Register(); }
    void OnDisabled() override { Register(); }

private:
    void Register();
};
