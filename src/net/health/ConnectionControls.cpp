/*
 * Gives screens three small controls over the connection, which leave the work to InternetChecker
 * and Network.
 */
#include "net/health/ConnectionControls.h"

#include "foundation/message/MessageWindow.h"
#include "net/connection/Network.h"
#include "net/health/InternetChecker.h"
#include "net/health/QuickReconnectSnapshot.h"

namespace {

constexpr float kLoadingLimitSeconds = 30;

}  // namespace

void CheckConnection::Check() {
    const Ref<CheckConnection> self = this;
    // A second check started before the answer replaces both callbacks, so the events of the
    // earlier control stay silent.
    InternetChecker::Reference->CheckConnection([self] { self->onSuccess.Invoke(); },
                                                [self] { self->onFail.Invoke(); });
}

void ForceReconnect::Reconnect() {
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Force Refresh?", "If you are experiencing gameplay issues, you may want to force refresh", Refresh, Close,
        MessageAnswers::yesNo);
}

void ForceReconnect::Refresh() {
    QuickReconnectSnapshot::Note("ForceReconnect.Refresh");
    // The question goes first, since the check then opens a screen of its own.
    Close();
    InternetChecker::Reference->CheckAndReconnect();
}

void ForceReconnect::Close() {
    MessageWindow::Reference->CloseWindow();
}

void Loading::_SetLoadingState(bool armed) {
    loading = armed;
    // Restarts on arming and disarming alike, so a new wait gets the full 30 seconds.
    timer = 0;
}

void Loading::OnFrame() {
    if (!loading) return;
    timer += Clock::FrameTime();
    if (timer >= kLoadingLimitSeconds) Network::Reference->UngracefulDC();
}
