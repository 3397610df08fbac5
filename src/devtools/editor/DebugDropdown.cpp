/*
 * Keeps a searchable list of option objects and reports the one chosen. SetOptions makes a button
 * for each option, and a pressed button hands its object's name to the dropdown, which closes the
 * list and invokes onSelected.
 */
#include "devtools/editor/DebugDropdown.h"

#include "engine/core/Templates.h"
#include "engine/widgets/Label.h"

void DebugDropdown::Select(const QString& text) {
    currentSelection = text;
    selectionWindow->SetActive(false);
    onSelected.Invoke(text);
}

// An object may arrive twice, from its button's Register and from SetOptions, so repeats are
// ignored.
void DebugDropdown::AddObject(const Ref<SceneObject>& object) {
    if (!names.Contains(object)) names.push_back(object);
}

// Only sets the selection: onSelected stays silent, and without a match the old selection remains.
void DebugDropdown::Search(const QString& text) {
    for (const Ref<SceneObject>& name : names) {
        if (!name || !name->Name().contains(text, Qt::CaseInsensitive)) continue;
        currentSelection = name->Name();
        return;
    }
}

void DebugDropdown::SetOptions(const List<QString>& options) {
    if (!option || !optionParent) return;
    optionParent->DestroyChildren();
    names.clear();
    for (const QString& name : options) {
        // The button registers itself when it is enabled, which needs its name and dropdown first.
        const Ref<SceneObject> button = Spawn(&*option, &*optionParent, [&](SceneObject* made) {
            made->SetName(name);
            if (const Ref<DebugDropdownButton> entry = made->Find<DebugDropdownButton>()) entry->dropdown = this;
        });
        AddObject(button);
    }
}

void DebugDropdownButton::Select() {
    dropdown->Select(Object()->Name());
}

void DebugDropdownButton::Register() {
    if (text) text->SetText(Object()->Name());
    if (dropdown) dropdown->AddObject(Object());
}
