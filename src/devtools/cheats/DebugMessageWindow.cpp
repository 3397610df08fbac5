/*
 * Requests the enabled test messages once at start, the two-button one straight after the
 * one-button one; MessageWindow::Reference must be set by then, since it is dereferenced unchecked
 * in a debug build.
 */
#include "devtools/cheats/DebugMessageWindow.h"

#include "engine/platform/Platform.h"
#include "foundation/message/MessageWindow.h"

void DebugMessageWindow::OnStarted() {
    if (!Platform::IsDebugBuild()) return;
    MessageWindow& window = *MessageWindow::Reference;
    if (oneButtonTest) window.DisplayMessage("One Button Title", "One Button Title", [] {});
    // Neither answer closes it: something else must.
    if (twoButtonTest) {
        window.DisplayMessageWithOptions(
            "Two Button Title", "Two Button Message", [] {}, [] {}, MessageAnswers::acceptDeny);
    }
}
