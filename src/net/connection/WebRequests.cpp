/*
 * Encodes form bodies and gives failed web requests one common path through the log, the snapshots
 * and Network's own error check.
 */
#include "net/connection/WebRequests.h"

#include "net/connection/Network.h"
#include "net/health/QuickReconnectSnapshot.h"

QString FormOf(std::initializer_list<std::pair<QString, QString>> fields) {
    QString body;
    for (const auto& [name, value] : fields) Network::AppendURLEncoded(body, name, value);
    return body;
}

void ReportWebFailure(const QString& url, const QString& caller, const HttpReply& reply) {
    LogLine("INTERNET: WebException: " + url + " " + reply.StatusName());
    // Stored before Note, because the line that Note queues takes httpError with it and empties
    // it.
    if (QuickReconnectSnapshot::Reference) QuickReconnectSnapshot::Reference->httpError = reply.StatusName();
    QuickReconnectSnapshot::Note(caller);
    if (reply.Unreachable()) LogLine("Can't reach web server: " + reply.StatusName());
    Network::CheckForError(reply);
}
