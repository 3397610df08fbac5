/*
 * Runs one connection through dialling, signing in, keeping alive and closing. Socket signals
 * drive the changes of state, while OnFrame measures silence in both directions: it pings when
 * nothing is awaited and declares the connection lost when an answer takes too long. Received
 * texts go to the queue in Network, and failures go to its error queue. The flag for an awaited
 * answer and the two timers tie sending, receiving and the frame check together.
 */
#include "net/connection/SocketConnection.h"

#include <numeric>

#include "engine/json/Json.h"
#include "engine/network/TcpSocket.h"
#include "engine/platform/Platform.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "net/connection/Network.h"
#include "net/health/InternetChecker.h"
#include "net/health/QuickReconnectSnapshot.h"
#include "net/signin/Login.h"

namespace {

constexpr float kReplyLimitSeconds = 10;
constexpr float kSlowReplyLimitSeconds = 20;
constexpr int kPingsKept = 5;

struct LoginSend {
    bool login = true;
    QString username;
    QString token;
    QString os;
};
BOOST_DESCRIBE_STRUCT(LoginSend, (), (login, username, token, os))

bool IsClientLog(const QString& text) {
    return text.startsWith(R"({"clientLogs")");
}

}  // namespace

QString SocketConnection::HostOf(const QString& address) {
    const QString authority = QString(address).remove("http://").remove("https://").section('/', 0, 0);
    if (authority.startsWith('[')) return authority.mid(1).section(']', 0, 0);
    // More than one colon is a bare IPv6 address.
    return authority.count(':') == 1 ? authority.section(':', 0, 0) : authority;
}

void SocketConnection::TryToConnect() {
    if (!serverAddress.isEmpty()) return TryToConnect(serverAddress);
    if (Platform::IsDebugBuild()) throw StepError("serverAddress is empty");
}

void SocketConnection::TryToConnect(const QString& address) {
    LogLine("TryToConnect: " + socketName);
    currentState = "TryToConnect";
    DropSocket();
    // Must come before the new socket reads anything, or half a message from the old one would be
    // joined to the new stream.
    network->ForgetStream(*this);
    serverAddress = HostOf(address);

    socket = new TcpSocket(this);
    connect(socket, &TcpSocket::Connected, this, [this] { Guard("OnConnected", [this] { OnConnected(); }); });
    connect(socket, &TcpSocket::Disconnected, this, [this] { Guard("OnDisconnected", [this] { OnDisconnected(); }); });
    connect(socket, &TcpSocket::Received, this, &SocketConnection::OnReceivedMessage);
    connect(socket, &TcpSocket::Failed, this, &SocketConnection::OnFailed);
    // Set before Connect, so that it already holds if a signal comes during the call. OnConnected,
    // OnFailed and DropSocket clear it.
    dialling = true;
    socket->Connect(serverAddress, kPort);
}

void SocketConnection::OnConnected() {
    currentState = "Connected";
    dialling = false;
    status = ConnectionStatus::Connected;
    lastSend.clear();
    ForgetAwaitedAnswers();
    // The sign-in awaits an answer like any request, but under an empty text. It also bypasses
    // TryToSend, which keeps the token out of lastSend, the log and onSent.
    AwaitAnswer({});
    socket->Send(json::Write(LoginSend{true, network->username, network->token, DeviceInfo::GetOS()}));
    // Arms the lost-connection check in OnFrame again.
    lostConnectionState = "connected";
    if (IsMaster() && QuickReconnectSnapshot::Reference) QuickReconnectSnapshot::Reference->SendSnapShot();
}

bool SocketConnection::IsOpen() const {
    return socket && !dialling && socket->IsConnected();
}

bool SocketConnection::CanSend() {
    if (dialling) return false;
    // While connecting or disconnecting, the text is dropped without further steps. Only a missing
    // socket or a finished disconnect leads to the recovery below.
    if (socket && status != ConnectionStatus::Disconnected) return status == ConnectionStatus::Connected;
    network->LogInAfterSocketException();
    return false;
}

bool SocketConnection::TryToSend(const QString& text) {
    currentState = "TryToSend";
    if (!CanSend()) return false;
    // Client logs start no wait, so their silence cannot count as a lost connection.
    if (!IsClientLog(text)) AwaitAnswer(text);
    socket->Send(text);
    currentState = "OnSent";
    if (text != "{}" && !text.contains("pingTest")) LogLine("SEND " + socketName + ": " + text);
    network->onSent.Invoke(text);
    return true;
}

void SocketConnection::AwaitAnswer(const QString& to) {
    // Keeps the oldest unanswered text: if A and then B go out before a reply, lastSend stays A.
    if (!sent) lastSend = to;
    sent = true;
    aliveTimer = kKeepAliveSeconds;
}

void SocketConnection::OnReceivedMessage(const QString& text) {
    currentState = "OnReceivedMessage";
    sent = false;
    aliveTimer = kKeepAliveSeconds;
    // The timer runs only while an answer is awaited, so a text that comes unasked usually finds
    // it at zero, and AddPing skips it.
    AddPing(std::exchange(receiveTimer, 0));
    if (network) network->QueueOf(*this).push_back(text);
}

void SocketConnection::ReceivedPing() {
    sent = false;
    receiveTimer = 0;
}

void SocketConnection::AddPing(float seconds) {
    if (seconds == 0) return;
    if (pingList.size() == kPingsKept) pingList.RemoveAt(0);
    pingList.push_back(seconds);
    // Mean of at most five times. Five replies of 1 second followed by one of 7 leave 1, 1, 1, 1,
    // 7, a mean of 2.2, which is above 2 and counts as slow.
    averagePing = std::accumulate(pingList.begin(), pingList.end(), 0.f) / pingList.size();
}

void SocketConnection::OnFrame() {
    if (!socket) currentState = "socketNotConnected";
    if (!socket || !socket->IsConnected()) return;

    if (!sent) {
        aliveTimer -= Clock::FrameTime();
        // After 5 quiet seconds the ping goes out and the wait begins in the same frame. A silent
        // server is thus declared lost about 15 seconds after the last exchange, or 25 on a slow
        // link.
        if (aliveTimer > 0) return;
        TryToSend("{}");
        TryToSend(R"({"pingTest": "true" })");
    }
    receiveTimer += Clock::FrameTime();
    const float lostConnectionLimit = IsSlow() ? kSlowReplyLimitSeconds : kReplyLimitSeconds;
    // The state leaves "connected" in DeclareLost, so a loss is declared once until the next
    // successful connect.
    if (receiveTimer >= lostConnectionLimit && lostConnectionState == "connected" &&
        Menu::Reference->GetCurrentMenuState() != Strings::menu_Reconnecting) {
        DeclareLost();
    }
}

void SocketConnection::DeclareLost() {
    receiveTimer = 0;
    lostConnectionState = "lostConnection";
    ForgetAwaitedAnswers();
    // Without a completed sign-in there is no session to recover, so the loss is only recorded.
    if (Login::Reference->IsConnected()) {
        QuickReconnectSnapshot::Note("WaitingForMessage: " + socketName, socketName);
        InternetChecker::Reference->CheckAndReconnect();
    }
    // Cleared last, so the text left unanswered can still be read during the steps above.
    lastSend.clear();
}

void SocketConnection::TryToDisconnect() {
    LogLine("TryToDisconnect: " + socketName);
    currentState = "TryToDisconnect";
    if (!socket || !socket->IsConnected()) return;
    status = ConnectionStatus::Disconnecting;
    socket->Disconnect();
}

void SocketConnection::OnDisconnected() {
    LogLine("OnDisconnected: " + socketName);
    currentState = "OnDisconnected";
    status = ConnectionStatus::Disconnected;
    ForgetAwaitedAnswers();
    ReportLoggedOut();
    if (useSocketClose) DropSocket();
}

void SocketConnection::TryToClose() {
    LogLine("TryToClose: " + socketName);
    if (!socket || !socket->IsConnected()) return;
    socket->Close();
    ReportLoggedOut();
}

void SocketConnection::DropSocket() {
    if (!socket) return;
    socket->Close();
    // This may run inside one of the socket's own signals.
    socket->deleteLater();
    // The status keeps its old value, which is why CanSend and IsOpen look at the pointer first.
    socket = nullptr;
    dialling = false;
}

void SocketConnection::ForgetAwaitedAnswers() {
    if (network) network->awaited.ForgetConnection(!IsMaster());
}

void SocketConnection::ReportLoggedOut() {
    Login::Reference->UpdateLogOutStates(IsMaster() ? LogOutStatesEnum::LoggedOutMaster
                                                    : LogOutStatesEnum::LoggedOutGame);
}

void SocketConnection::OnFailed(int code, const QString& message) {
    const bool aborted = code == int(SocketError::ConnectionAborted);
    if (aborted) LogLine(socketName + " 10053 Connection Aborted");
    // Must be read before dialling is cleared, or a failed dial would be reported as a failed
    // read. A send that succeeded has already moved the state on to "OnSent".
    const char* step = dialling ? "OnConnected" : currentState == "TryToSend" ? "TryToSend" : "OnReceivedMessage";
    dialling = false;
    ForgetAwaitedAnswers();
    if (network) network->AddToErrorQueue({socketName, step, code, message});
}
