#pragma once

#include "engine/core/Component.h"
#include "net/connection/AwaitedAnswers.h"
#include "net/connection/ReconnectInfo.h"
#include "net/connection/SocketErrorData.h"

class InputField;
class Label;
class MessageHandler;
class SocketConnection;
class Toggle;
struct HttpReply;

/// The hub of the two connections. Every request goes out through it, and once a frame it hands what has arrived to
/// the dispatcher. It holds the credentials, recovers a lost connection and logs out.
class Network : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Network> Reference;
    /// A trail of short codes left by the connection checks, for diagnosis.
    static inline QString reconnectErrorCode;

    LINK(SocketConnection, masterSocketConnection);
    LINK(SocketConnection, gameSocketConnection);
    LINK(MessageHandler, mHandle);
    /// The socket errors that mean the connection is lost.
    SETTINGS(int, socketErrorCodes);
    /// Ignores ping answers, to provoke a lost connection.
    SETTING(bool, testPing) = false;

    LINK(InputField, usernameField);
    LINK(InputField, passwordField);
    LINK(InputField, usernameField_Register);
    LINK(InputField, choosePasswordField);
    LINK(InputField, confirmPasswordField);
    LINK(InputField, emailField);
    LINK(Label, errorText);
    OPTIONAL_LINK(Toggle, fullScreen);

    /// Every text that went out on either connection, bar the sign-in record. It is not masked.
    EVENT(StringEvent, onSent);

    /// The master server's base address, scheme included.
    QString masterServer;
    QString token, username, password, confirmPassword, email;
    /// The next sign-in registers an account.
    bool newAccount = false;
    /// The sign-in under way relies on the stored token.
    bool useToken = false;
    ReconnectInfo reconnectInfo;
    QString quickMatchExpansionType = "core";
    /// An accepted invitation waits to join its lobby.
    bool joinPrivateMatch = false;

    // Sending. A text is dropped while its connection is down.
    Q_INVOKABLE void Send(const QString& text);
    Q_INVOKABLE void SendToGameServer(const QString& text);
    /// For the requests of a match: drops them once it is over, in the tutorial, and for a spectator.
    void SendToGameServerCheck(const QString& text);
    /// A request that spends, sent unless one of its kind still awaits its answer (see AwaitedAnswers). False when
    /// nothing went out.
    bool SendOnce(const SpendingRequest& request, const QString& text);
    bool SendToGameServerOnce(const SpendingRequest& request, const QString& text);
    AwaitedAnswers awaited;
    /// A flat object of texts, as in {"logout": "true"}.
    static QString BuildSendData(const List<QString>& names, const List<QString>& values);
    QString GetUserName() const;

    // What the connections hand in.
    List<QString>& QueueOf(const SocketConnection& connection);
    void AddToErrorQueue(const SocketErrorData& error);
    /// Drops what a connection's previous socket left behind, which must not be joined to the new stream.
    void ForgetStream(const SocketConnection& connection);

    // Recovery.
    void HandleSocketException(const SocketErrorData& error);
    Q_INVOKABLE void LogInAfterSocketException();
    /// The type is "master" or "game".
    void ReceivePing(const QString& serverType);
    Q_INVOKABLE void CheckConnection();
    /// Signs in again with the credentials in hand; the game server then resumes a running match.
    Q_INVOKABLE void QuickReconnect();
    void ConnectAndStartGame();
    Q_INVOKABLE void ExitGame();

    // HTTP.
    static void AppendURLEncoded(QString& body, const QString& name, const QString& value);
    /// Logs the error statuses it knows and says whether the reply had one.
    static bool CheckForError(const HttpReply& reply);
    Q_INVOKABLE void SendDebugInfo(const QString& debugText);

    // Queues and private matches: NetworkLobby.cpp.
    void GetGameServer();
    Q_INVOKABLE void SearchForMatch();
    Q_INVOKABLE void StopSearch();
    Q_INVOKABLE void SearchForTournamentMatch();
    Q_INVOKABLE void StopTournamentSearch();
    /// Each argument is a number, or "*" (with or without its quotation marks) for a random choice.
    void SearchCustomMatch(const QString& players, const QString& mastermind, const QString& scheme);
    void CreateSoloMatch(const QString& mastermind, const QString& scheme, int lobbyType, const List<QString>& heroes,
                         const List<QString>& villains, const List<QString>& henchmen, const List<QString>& allies,
                         bool useSpecialVillagers);
    void CreatePrivateMatch(const QString& mastermind, const QString& scheme, const List<QString>& heroes,
                            const List<QString>& villains, const List<QString>& henchmen, const List<QString>& allies,
                            bool useSpecialVillagers);
    void InviteToPrivateMatch(const QString& name, const QString& lobbyId);
    Q_INVOKABLE void StartPrivateMatch();
    Q_INVOKABLE void StopPrivateMatch();
    /// Tells the master server whose invitation is accepted. JoinPrivateLobby then joins, once.
    void JoinPrivateMatch(const QString& fromUser);
    void JoinPrivateLobby(const QString& lobbyId);
    Q_INVOKABLE void LeavePrivateMatch();
    /// One to five names in seat order; a bot is "bot".
    void PrivateMatchSetPlayerOrder(const List<QString>& names);
    Q_INVOKABLE void GetOnlineFriends();
    Q_INVOKABLE void _SetQuickMatchExpansionType(const QString& type) { quickMatchExpansionType = type; }

    // Leaving: NetworkLogOut.cpp.
    Q_INVOKABLE void LogOutCheck();
    Q_INVOKABLE void CancelLogOut();
    Q_INVOKABLE void LogOut(bool clearLoginInfo);
    void LogOutOfGameServer();
    void LogOutOfMasterServer();
    void OpenLoginScreen();
    /// Readies the sign-in tab with the name and the stored token, and empties the register tab.
    void PrepareLoginScreen();
    void ResetMenuUI();
    /// Forgets the token and the password after a failed sign-in; the user name stays.
    void ErrorLogOut();
    Q_INVOKABLE void ClearPlayerPrefs();
    Q_INVOKABLE void Disconnect();
    /// The hard reset: disconnects and loads the menu scene anew.
    Q_INVOKABLE void UngracefulDC();
    Q_INVOKABLE void ForceDisconnect();
    Q_INVOKABLE void NewAccount() { newAccount = true; }
    Q_INVOKABLE void NotNewAccount() { newAccount = false; }
    Q_INVOKABLE void BackToLogin() { newAccount = false; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override;

    void ToggleFullScreen();
    void HandleDeveloperKeys();
    void ResetForReconnect();
    void ForgetCredentials();

    List<QString> messageQueue, messageQueueGame;
    List<SocketErrorData> errorQueue;
    /// When the app last lost focus, in UTC seconds.
    double focusTime = 0;
    bool DebugsUnlocked = false;
};
