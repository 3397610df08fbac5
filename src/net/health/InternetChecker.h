#pragma once

#include "engine/core/Component.h"
#include "engine/platform/Platform.h"

/// Asks whether the master server can be reached at all, before connections are trusted or rebuilt, and holds the two
/// reactions to a "no": one for start-up and one for later.
class InternetChecker : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Callback = std::function<void()>;

    static inline Ref<InternetChecker> Reference;

    /// The time-outs of the quiet check, in milliseconds.
    SETTINGS(int, timeoutTimes);
    SETTING(int, timeoutIndex) = 0;
    /// Set it from the console to run one check.
    SETTING(bool, testConnection) = false;

    NetworkReachability currentInternetConnectionType = NetworkReachability::NotReachable;
    /// The mean duration of the last quiet checks, in seconds.
    double averagePingTime = 0;

    /// Shows the "CheckConnection" screen meanwhile. Checks that overlap all end in the latest one's callbacks.
    void CheckConnection(Callback onConnected, Callback onNotConnected);
    /// For a check that ends with nothing to do: gives the screen to the sign-in under way, if there is one, and
    /// otherwise back to the login screen or the sign-in's screen that it covered. A sign-in's end opens the main menu
    /// only from those.
    void UncoverSignIn(bool signingIn);
    /// The usual recovery: a check that ends in Network::QuickReconnect or in LostConnection.
    Q_INVOKABLE void CheckAndReconnect();
    /// The quiet check: no screen, a time-out, and the callbacks of the last check.
    Q_INVOKABLE void CheckConnection();

    Q_INVOKABLE void LostConnection();
    Q_INVOKABLE void NoConnection();
    /// Whether the tutorial match is running; if so, tells it that the connection was lost.
    bool PlayingTutorial();
    /// Seconds since the last check began.
    double GetCheckTime() const { return Clock::UtcNow() - checkingTime; }

    void SetInternetConnectionType() { currentInternetConnectionType = Platform::Reachability(); }
    bool HasSameConnectionType() const { return currentInternetConnectionType == Platform::Reachability(); }
    Q_INVOKABLE void Reachability();

    void OnEdited() override;

private:
    void OnCreated() override { Reference = this; }
    void Conclude(bool connected);
    void AddPingTime(double seconds);

    Callback connectedCallback, notConnectedCallback;
    /// The screen under the "CheckConnection" screen.
    QString coveredMenu;
    double checkingTime = 0;
    List<double> pingTimes;
};
