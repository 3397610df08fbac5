/*
 * Watches the right button while the pointer is over the object, and hands the card's place, name
 * and slot to the DebugMenu.
 */
#include "devtools/cheats/DebugRightClick.h"

#include "devtools/cheats/DebugMenu.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

void DebugRightClick::Initialize(const QString& location_, const QString& name_, int index_) {
    location = location_;
    name = name_;
    index = index_;
}

void DebugRightClick::OnFrame() {
    if (!Platform::IsDebugBuild() || !mouseOver) return;
    if (Input::MouseDown(Qt::RightButton)) rightMouse = true;
    // The press must have been noted first; std::exchange reads and clears that note together,
    // even when there is no menu to open.
    if (Input::MouseUp(Qt::RightButton) && std::exchange(rightMouse, false) && DebugMenu::Reference) {
        DebugMenu::Reference->OpenMenu(ForceMoveCard(location, name, index));
    }
}
