/*
 * Provokes faults on request: stored messages go through the dispatcher, and flags on the
 * components ask for a disconnect, raise a socket error or send a developer message. A flag is
 * taken down as it is read, so setting it once gives one action.
 */
#include "devtools/injection/FaultTests.h"

#include "engine/core/Errors.h"
#include "engine/platform/Platform.h"
#include "match/dispatch/MessageHandler.h"
#include "net/connection/Network.h"

namespace {

/// Connection aborted.
constexpr int kAbortedErrorCode = 10053;

}  // namespace

void ExecuteMessages::Execute() {
    // As from a connection: a message that fails is reported, and the next one still runs.
    for (const QString& message : messages) {
        Guard("Replayed message", [&] { MessageHandler::Reference->ExecuteMessage(message); });
    }
}

// The three flags are independent: one edit can carry out several, the master's request first and
// the socket error last.
void DebugForceDisconnect::OnEdited() {
    if (!Platform::IsDebugBuild()) return;
    const QString text = json::Write(ForceDisconnectData());
    if (std::exchange(disconnectFromMaster, false)) Network::Reference->Send(text);
    if (std::exchange(disconnectFromGame, false)) Network::Reference->SendToGameServer(text);
    if (std::exchange(socketException, false)) {
        Network::Reference->HandleSocketException(
            {.socketName = "test", .function = "test", .errorCode = kAbortedErrorCode, .message = "test"});
    }
}

void RefreshServerMessage::SendDevMessage() {
    if (Network::Reference) Network::Reference->SendToGameServerCheck(json::Write(devMessage));
}

void RefreshServerMessage::OnFrame() {
    // `unlocked` is tested first: while it is false, `send` stays set, and the message goes in the
    // first frame after unlocking.
    if (unlocked && std::exchange(send, false)) SendDevMessage();
}

void DebugParseJSON::OnFrame() {
    if (std::exchange(test, false)) {
        testing = true;
        testingWPing = false;
        Feed();
    }
    if (std::exchange(insertPingTest, false)) {
        testing = true;
        testingWPing = true;
        Feed();
    }
}

Routine DebugParseJSON::Feed() {
    co_await Seconds(sendWaitTime);
}
