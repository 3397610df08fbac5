#pragma once

#include <bitset>

#include "engine/core/Component.h"

class Picture;
struct HttpReply;

enum class LogOutStatesEnum { TryLogOutMaster, LoggedOutMaster, TryLogOutGame, LoggedOutGame };

/// Signs the player in over HTTP and opens the master connection. The servers' answers carry it on from there, and each
/// step is reported back here. A first sign-in, a registration and a reconnect all take this road.
class Login : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The steps are flags, not a sequence: the servers answer in any order.
    enum class Step {
        LoggedOut,
        TryGetVersion,
        HasVersion,
        TryLogInHttp,
        LoggedInHttp,
        TryLogInMaster,
        LoggedInMaster,
        TryLogInGame,
        LoggedInGame,
        TryGetProfile,
        HasProfile,
        Reconnecting,
        TryGetGameServer,
        HasGameServer,
        None,
    };
    Q_ENUM(Step)

    static inline Ref<Login> Reference;

    LINK(Picture, checkConnectionProgressBar);
    LINK(Picture, reconnectingProgressBar);

    /// While set, a socket failure starts no reconnect.
    bool loggingBackIn = false;

    void UpdateLoginStates(Step state, bool completed);
    void UpdateLogOutStates(LogOutStatesEnum state);
    bool IsCompleted(Step state) const { return loginStates[size_t(state)]; }
    /// Whether both connections are signed in. Recovery acts only then, so that one reconnect runs at a time.
    bool IsConnected();
    bool IsRequestOut() const { return tryingToLogIn; }
    /// A sign-in's request is out, or has been answered and its connections have not both signed in yet.
    bool IsSigningIn() const {
        const bool signedIn = IsCompleted(Step::LoggedInMaster) && IsCompleted(Step::LoggedInGame);
        return tryingToLogIn || (IsCompleted(Step::LoggedInHttp) && !signedIn);
    }
    /// A sign-in's request has been answered, and it waits for its connections to sign in.
    bool AwaitsServers() const { return IsSigningIn() && !tryingToLogIn; }
    /// Whether a sign-in that awaits its servers may start again now. If it may not yet, it starts again once it may.
    bool TakeRetry();
    /// Empties both bars, and starts the wait for the give-up anew unless a sign-in is under way: each sign-in gives up
    /// in its own time, however many checks it meets.
    void ResetProgress();

    /// Signs in with the sign-in tab's fields. Only the player's own attempt is told what is missing.
    void StartLogin(bool userLogin);
    /// Registers with the register tab's fields.
    void CreateAccount();
    Q_INVOKABLE void _bNewAccount();
    /// Posts the credentials that Network holds. Does nothing while another attempt is out.
    void TryLogin();
    Q_INVOKABLE void ThereWasAProblemConnecting();
    Q_INVOKABLE void LogOutOfSockets();
    /// Opens the password-reset page, if the named account has an e-mail address.
    void CheckUsernameRecovery();

private:
    void OnCreated() override { Reference = this; }
    void OnFrame() override;

    void OnAuthFailure(const QString& url, const HttpReply& reply);
    /// Signed in on both connections, which are still open, with the profile in.
    bool CameThrough();
    void AcceptSignIn(const QString& reply);

    std::bitset<size_t(Step::None) + 1> loginStates;
    std::bitset<size_t(LogOutStatesEnum::LoggedOutGame) + 1> logOutStates;
    float reconnectingTimer = 0;
    bool tryingToLogIn = false;
    /// When the sign-in under way began, on the frame clock.
    double attemptBegan = 0;
    /// Trouble came too soon after the sign-in began for it to start again at once.
    bool retryWanted = false;
    /// Owns the sign-in request; replacing it drops an answer that nobody waits for any more.
    std::unique_ptr<QObject> attempt;
};

using LoginStatesEnum = Login::Step;
