/*
 * Keeps one button of a row selected and repaints the row when that changes. Tabs come from the
 * scene or are spawned from texts; Initialize connects their clicks and gives selection its size,
 * which repainting needs. A click runs Select, which goes through ShowSelection to
 * ToggleButtonState for the tabs, then fires the event and last calls the click action.
 */
#include "foundation/tabs/Input_TabSelection.h"

#include <QQmlComponent>

#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/looks/ColorPalette.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/states/SimpleState.h"

namespace {
const QString notSelectedSprite = "UI/Tab_Gradient", selectedSprite = "UI/Tab_Black";
}

void Input_TabSelection::OnCreated() {
    if (tabs.empty() && spawnParent) tabs = spawnParent->FindAll<Button>(true);
}

void Input_TabSelection::OnEnabled() {
    if (!isInitialized) Initialize();
}

void Input_TabSelection::Initialize() {
    selection.resize(tabs.size());
    for (int i = 0; i < tabs.size(); ++i) {
        const Ref<Button> tab = tabs[i];
        // Without this, a second initialisation would make one click count twice.
        tab->onClick.RemoveListeners(this);
        tab->onClick.AddListener(this, [this, tab] { Select(tab, true); });
        ToggleButtonState(i, tab == currentSelection);
    }
    isInitialized = true;
}

void Input_TabSelection::Initialize(const QStringList& stringList, int selected) {
    SpawnTabs(stringList);
    Initialize();
    Select(selected, false);
}

void Input_TabSelection::SpawnTabs(const QStringList& stringList) {
    MyExtensionMethods::DestroyAndClear(spawnedTabs);
    tabs.clear();
    for (const QString& text : stringList) {
        // "Ranked_3" gives the title "Ranked" and the count "3"; with no "_", or more than one,
        // the count label keeps the template's text.
        const QStringList parts = text.split('_');
        const auto tab = spawnedTabs.emplace_back(Spawn(tabTemplate, spawnParent));
        tab->Descendant("Text_GameMode")->Find<Label>()->SetText(parts[0]);
        const auto count = tab->Descendant("Text_Count");
        if (count && parts.size() == 2) count->Find<Label>()->SetText(parts[1]);
        tabs.push_back(tab->Find<Button>());
    }
}

Routine Input_TabSelection::SelectWhenInitialized(int index, bool invokeAction) {
    while (!isInitialized) co_await NextFrame();
    // Checked after the wait, because the tabs may be replaced meanwhile; an index outside the row
    // is ignored.
    if (tabs.HasIndex(index)) Select(Ref<Button>(tabs[index]), invokeAction);
}

void Input_TabSelection::Select(const Ref<Button>& btn, bool invokeAction) {
    // The listeners may rebuild the tabs.
    const int index = tabs.IndexOf(btn);
    if (!currentSelection || btn != currentSelection) {
        OnSelected(btn);
    } else if (selectionLimit != 1 || allowZeroSelections) {
        OnDeselected();
    }
    // A copy is called, so that the action may replace onSuccessfulClick while it runs.
    if (const auto action = onSuccessfulClick; action && invokeAction) action(index);
}

void Input_TabSelection::OnSelected(const Ref<Button>& btn) {
    ShowSelection(btn);
    onSelected.Invoke();
}

void Input_TabSelection::OnDeselected() {
    DeselectAll();
    onDeselected.Invoke();
}

void Input_TabSelection::ShowSelection(const Ref<Button>& btn) {
    currentSelection = btn;
    // Before Initialize, selection may be shorter than tabs. The choice is still kept in
    // currentSelection, and Initialize paints it.
    for (int i = 0; i < std::min(tabs.size(), selection.size()); ++i) ToggleButtonState(i, tabs[i] == btn);
}

void Input_TabSelection::ToggleButtonState(int i, bool selected) {
    selection[i] = selected;
    Button& tab = *tabs[i];
    // Picture, label and state machine are each optional; a tab shows its selection with those it
    // has.
    if (const auto picture = Picture::Of(&tab)) picture->SetSource(selected ? selectedSprite : notSelectedSprite);
    const auto label = tab.ChildCount() > 0 ? tab.Child(0)->Find<Label>() : nullptr;
    const auto palette = ColorPalette::Reference;
    if (label && palette) label->SetColor(selected ? palette->yellow : QColor(Qt::white));
    if (const auto machine = tab.Find<SimpleStateMachine>()) machine->ToggleState(selected);
}

// With nothing selected this is the first tab's name, and with no tabs an empty string.
QString Input_TabSelection::GetSelectionString() const {
    const auto tab = tabs.ValueOr(GetSelectionIndex());
    return tab ? tab->Name() : QString();
}
