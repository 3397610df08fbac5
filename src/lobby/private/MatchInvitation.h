#pragma once

#include "engine/core/Component.h"

class CustomMatchSettings;
class States;

/// A bar that says who invites.
class InvitationBar : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, fromUser);
};

/// Joins an invitation's lobby step by step, for a lobby that lives on another game server. No message is routed to
/// it: UpdateUI_InviteFriends handles invitations.
class MatchInvitation : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<MatchInvitation> Reference;

    LINK(InvitationBar, invitationBar);
    LINK(CustomMatchSettings, matchSettings);
    LINK(States, states);
    LINKS(States, playersInMatchCells);
    QString fromUser, lobbyId;
    int masterMindNumber = 0, schemeNumber = 0, flowIndex = 0;
    List<QString> playersInMatch;
    bool isHost = false, flowStarted = false;

    void StartInvitation(const QString& userName, const QString& lobby);
    Q_INVOKABLE void AcceptInvitation();
    Q_INVOKABLE void DeclineInvitation() { invitationBar->Object()->SetActive(false); }
    /// Takes the join one step on. `server` is the lobby's game server.
    Q_INVOKABLE void LogInFlow(const QString& server);
    void MatchSettings(int mastermind, int scheme);
    void MatchUpdate(const List<QString>& players, const List<QString>& avatars);

protected:
    void OnCreated() override { Reference = this; }
};
