/*
 * Feeds each read to the framer and executes the whole messages that come out, in order. A read
 * the framer cannot make sense of starts a reconnect, while a message that fails in execution is
 * only reported and the next one still runs.
 */
#include "net/connection/ProcessPackets.h"

#include "engine/platform/Logging.h"
#include "foundation/log/Log.h"
#include "match/dispatch/MessageHandler.h"
#include "net/health/InternetChecker.h"
#include "net/health/QuickReconnectSnapshot.h"

namespace {

constexpr int kHistoryLength = 10;

}  // namespace

void ProcessPackets::ProcessFix(const QString& text) {
    AddToHistory(text);
    // One read can hold several broken frames, but only the first may start a reconnect.
    bool broken = false;
    for (const MessageFramer::Frame& frame : framer.Feed(text)) {
        if (frame) {
            Dispatch(*frame);
        } else if (!std::exchange(broken, true)) {
            QuickReconnectSnapshot::Note("ProcessPackets.ConnectAndReProcess", "packetHistory" + serverName);
            InternetChecker::Reference->CheckAndReconnect();
        }
    }
}

void ProcessPackets::AddToHistory(const QString& text) {
    packetHistory.push_back(text);
    if (packetHistory.size() > kHistoryLength) packetHistory.RemoveAt(0);
}

void ProcessPackets::Dispatch(const QString& message) {
    try {
        MessageHandler::Reference->ExecuteMessage(message);
    } catch (const std::exception& error) {
        const QString failure = serverName + ": ExecuteMessage Error: " + error.what();
        // Masked first, because this text goes into the snapshot and to the server.
        const QString original = "ORIGINAL MESSAGE: " + MaskSecrets(message);
        ReportError(failure);
        if (const auto snapshot = QuickReconnectSnapshot::Reference) snapshot->snapShots.Append({failure, original});
        Log::SendToServer(failure + " " + original, false);
    }
}
