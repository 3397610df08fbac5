#pragma once

#include "engine/core/Component.h"

class Button;
class QQmlComponent;

/// A row of buttons of which one is selected. Scenes use it through TabBar.
class Input_TabSelection : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    EVENT(VoidEvent, onSelected);
    EVENT(VoidEvent, onDeselected);
    /// Hears the index of every clicked tab, even one that was selected already.
    std::function<void(int)> onSuccessfulClick;

    /// By default the buttons in `spawnParent`.
    LINKS(Button, tabs);
    OPTIONAL_LINK(Button, currentSelection);
    List<bool> selection;
    /// With anything but 1, or with `allowZeroSelections`, clicking the selected tab clears the selection.
    SETTING(int, selectionLimit) = 1;
    SETTING(bool, allowZeroSelections) = false;
    bool isInitialized = false;

    /// A button with the labels "Text_GameMode" and, if it likes, "Text_Count".
    OPTIONAL_LINK(QQmlComponent, tabTemplate);
    OPTIONAL_LINK(SceneObject, spawnParent);
    List<Ref<SceneObject>> spawnedTabs;

    void Initialize();
    /// Replaces the tabs and selects one, without calling `onSuccessfulClick`.
    Q_INVOKABLE void Initialize(const QStringList& stringList, int selected);
    /// Each text is a title, or a title, "_" and a count.
    void SpawnTabs(const QStringList& stringList);

    virtual void ClearSelection() { selection.assign(selection.size(), false); }
    virtual void SetOnClickAction(std::function<void(int)> action) { onSuccessfulClick = std::move(action); }
    /// Acts as a click on the tab.
    virtual void Select(const Ref<Button>& btn, bool invokeAction);
    virtual void OnSelected(const Ref<Button>& btn);
    virtual void OnDeselected();
    /// Waits for the bar to be initialised, which it is when first shown.
    Q_INVOKABLE void Select(int index, bool invokeAction) { SelectWhenInitialized(index, invokeAction); }
    Q_INVOKABLE void DeselectCurrent() { DeselectAll(); }
    Q_INVOKABLE void DeselectAll() { ShowSelection(nullptr); }

    /// 0 when nothing is selected.
    Q_INVOKABLE int GetSelectionIndex() const { return currentSelection ? tabs.IndexOf(currentSelection) : 0; }
    /// The name of the tab at that index.
    Q_INVOKABLE QString GetSelectionString() const;
    List<int> GetSelectionArray() const { return List<int>(selection.begin(), selection.end()); }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    Routine SelectWhenInitialized(int index, bool invokeAction);
    void ShowSelection(const Ref<Button>& btn);
    void ToggleButtonState(int i, bool selected);
};
