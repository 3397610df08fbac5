/*
 * Asks before sharing the received messages. On a yes, the log first builds its copyString over
 * the whole received list, and that text then goes to the clipboard; either answer dismisses the
 * window.
 */
#include "devtools/tracing/ShareDebug.h"

#include "devtools/tracing/DebugPlaybackServerMessages.h"
#include "engine/platform/Platform.h"
#include "foundation/message/MessageWindow.h"

void ShareDebug::_bShare() {
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Share debug messages?", "", [this] { ConfirmShare(); }, [this] { DenyShare(); }, MessageAnswers::yesNo);
}

void ShareDebug::ConfirmShare() {
    if (const Ref<DebugPlaybackServerMessages> log = DebugPlaybackServerMessages::Reference) {
        log->_bShareDebugMessages();
        Platform::CopyToClipboard(log->copyString);
    }
    MessageWindow::Dismiss();
}

void ShareDebug::DenyShare() {
    MessageWindow::Dismiss();
}
