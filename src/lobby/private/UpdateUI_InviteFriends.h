#pragma once

#include "engine/core/Component.h"

class Button;
class CustomMatchSettings;
class States;

/// Follows the private lobby that this player hosts or has joined, and answers invitations to one.
class UpdateUI_InviteFriends : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_InviteFriends> Reference;

    /// "InviteFriends" for the host, "MatchLobby" for a guest.
    LINK(States, states);
    LINKS(States, playersInMatchCells);
    LINKS(States, playersInMatchLobbyCells);
    LINK(CustomMatchSettings, matchSettings);

    /// Whose invitation came last.
    QString fromUser;
    /// The lobby that this player hosts or has agreed to join.
    SETTING(QString, lobbyId);
    int masterMindNumber = 0, schemeNumber = 0;
    List<QString> playersInMatch;
    SETTING(bool, isHost) = false;
    SETTING(bool, isTournament) = false;
    /// From accepting an invitation until its lobby is left. The game connection is not replaced meanwhile.
    SETTING(bool, flowStarted) = false;

    static bool IsFlowRunning() { return Reference && Reference->flowStarted; }
    static void EndFlow();
    /// The player is in no lobby any more, neither as its host nor as a guest.
    static void Forget();

    void StartInvitation(const QString& userName, const QString& lobby);
    Q_INVOKABLE void AcceptInvitation();
    Q_INVOKABLE void DeclineInvitation();

    /// The host's view, while the server has yet to answer.
    void OpenEmptyLobby();
    void CreateLobby(const QString& message);
    void MatchSettings(int mastermind, int scheme, bool tournament);
    void UpdatePlayerSlots(const List<QString>& players, const List<QString>& avatars);
    void UpdateOnlineFriends(const List<QString>& players);
    /// Shows the lobby, unless it is a match for one: that starts at once.
    void DisplayMenu();
    void MatchWasClosedByHost();

protected:
    void OnCreated() override { Reference = this; }

private:
    void StartFlow();
    void OpenHostView();
    void OpenGuestView();

    /// Apart from `lobbyId`, so that a host who declines goes on inviting to their own lobby.
    QString invitedLobbyId;
};

/// The buttons of the lobby.
class ButtonManager_InviteFriends : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_InviteFriends> Reference;

    LINK(Button, addBotButton);
    LINK(Button, removeBotButton);
    LINK(Button, startGameButton);
    LINK(Button, leaveGameButton);

    Q_INVOKABLE void AddBot();
    Q_INVOKABLE void RemoveBot();
    Q_INVOKABLE void StartGame();
    Q_INVOKABLE void LeaveGame();

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};
