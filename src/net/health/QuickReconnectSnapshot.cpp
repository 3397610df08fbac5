/*
 * Gathers pending socket and web errors into one masked text line per problem and later writes the
 * lines to the log. Callers leave details in socketErrorInfo or httpError, then call Note;
 * SendSnapShot starts the routine that writes the list out and empties it.
 */
#include "net/health/QuickReconnectSnapshot.h"

#include "engine/platform/Logging.h"
#include "foundation/shared/DeviceInfo.h"
#include "net/connection/Network.h"
#include "net/connection/SocketConnection.h"

namespace {

constexpr float kSecondsPerLine = 3;

QString Describe(const SocketConnection& connection, const QString& pingLabel, const QString& sendLabel) {
    const QString ping = pingLabel + QString::number(connection.averagePing) + " - ";
    if (connection.lastSend.isEmpty()) return ping;
    // A send that contains "clientLogs" is cut down to that word, which keeps the rest of the
    // message out of the line.
    return ping + sendLabel + (connection.lastSend.contains("clientLogs") ? "clientLogs" : connection.lastSend) + " - ";
}

}  // namespace

void QuickReconnectSnapshot::Note(const QString& script, const QString& info) {
    if (Reference) Reference->QueueSnapShot(script, info);
}

void QuickReconnectSnapshot::QueueSnapShot(const QString& script, const QString& info) {
    LogLine("QueueSnapShot: script: " + script);
    LogLine("QueueSnapShot: info: " + info);
    const Ref<Network> network = Network::Reference;

    QString line;
    // The exchange empties the pending error, so it appears in one line at most. An error without
    // a function name is dropped.
    if (const SocketErrorData error = std::exchange(socketErrorInfo, {}); !error.function.isEmpty()) {
        line += QString("EXCPTN: SRVR: %1 CODE: %2 - FUNC: %3 - ")
                    .arg(error.socketName, QString::number(error.errorCode), error.function);
    }
    if (!httpError.isEmpty()) line += "HTTP: " + std::exchange(httpError, {});
    line += "OS: " + DeviceInfo::GetOS() + " - USER: " + network->GetUserName() + " - ";
    if (info == "Master") line += Describe(*network->masterSocketConnection, "M_PING: ", "M_SEND: ");
    if (info == "Game") line += Describe(*network->gameSocketConnection, "G_PING: ", "G_SEND: ");

    snapShot = MaskSecrets(line);
    snapShots.push_back(snapShot);
    ++reconnectCount;
    reconnectTime = Clock::UtcNow();
}

void QuickReconnectSnapshot::SendSnapShot() {
    LogLine(QString("SendSnapShot: %1").arg(snapShots.size()));
    // A second routine over the same list would repeat lines and could clear them under the first.
    if (!snapShots.empty() && !writing.IsRunning()) writing = WriteOut();
}

Routine QuickReconnectSnapshot::WriteOut() {
    LogLine("SendSnapShot: StartSend");
    // The size is read anew each round, so lines queued during a wait are written too. Four lines
    // take 12 seconds.
    for (int line = 0; line < snapShots.size(); ++line) {
        co_await Seconds(kSecondsPerLine);
        LogLine("SendSnapShot: " + snapShots[line]);
    }
    snapShots.clear();
}
