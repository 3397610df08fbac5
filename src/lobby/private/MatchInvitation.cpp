/*
 * Takes an accepted invitation through four steps, one per call of LogInFlow, with flowIndex
 * holding the next step between calls. StartInvitation stores the inviter and the lobby that later
 * steps use, so it must come before AcceptInvitation. MatchSettings and MatchUpdate show the
 * lobby's contents and do not touch the step.
 */
#include "lobby/private/MatchInvitation.h"

#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "lobby/options/CustomMatchSettings.h"
#include "lobby/options/PrivateMatchSettings.h"
#include "lobby/private/OnlineFriends.h"
#include "lobby/private/SeatCells.h"
#include "net/connection/Network.h"
#include "net/connection/SocketConnection.h"

namespace {

enum JoinStep { kAccept, kReachServer, kJoinLobby, kShowLobby };

}  // namespace

void MatchInvitation::StartInvitation(const QString& userName, const QString& lobby) {
    invitationBar->fromUser = fromUser = userName;
    lobbyId = lobby;
    invitationBar->Object()->SetActive(true);
}

void MatchInvitation::AcceptInvitation() {
    flowIndex = kAccept;
    flowStarted = true;
    LogInFlow({});
}

// The index moves on before the step runs, so the nested call in kReachServer lands on kJoinLobby:
// 1 becomes 2, and the inner call joins. If the server differs, the index also stays at 2, and the
// next call joins the lobby. After kShowLobby no case matches until AcceptInvitation starts over.
void MatchInvitation::LogInFlow(const QString& server) {
    Network& network = *Network::Reference;
    switch (flowIndex++) {
        case kAccept:
            Menu::Reference->OpenMenu(Strings::menu_Loading);
            invitationBar->Object()->SetActive(false);
            return network.JoinPrivateMatch(fromUser);
        case kReachServer:
            if (network.gameSocketConnection->serverAddress == server) LogInFlow(server);
            return;
        case kJoinLobby: return network.JoinPrivateLobby(lobbyId);
        case kShowLobby: states->OpenState("MatchLobby"); flowStarted = false;
    }
}

void MatchInvitation::MatchSettings(int mastermind, int scheme) {
    matchSettings->ChangeMastermindByIntValue(masterMindNumber = mastermind);
    matchSettings->SetSchemeByIntValue(schemeNumber = scheme);
}

void MatchInvitation::MatchUpdate(const List<QString>& players, const List<QString>& avatars) {
    playersInMatch = players;
    if (isHost) PrivateMatchSettings::Reference->UpdatePlayers(players, avatars);
    ShowSeats(playersInMatchCells, players, avatars);
    for (const auto& object : OnlineFriends::Reference->onlineFriendsObjects) {
        // Someone invited who is not among the players can be invited again.
        FriendCellInvite& cell = *object->Find<FriendCellInvite>();
        if (cell.states->currentState == "Invited" && !players.Contains(cell.userName)) cell.SetState("Invite");
    }
}
