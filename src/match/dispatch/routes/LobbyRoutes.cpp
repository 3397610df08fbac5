// Queues, private lobbies and tournament tables.

#include "engine/core/Scenes.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "lobby/options/LobbyType.h"
#include "lobby/play/SavedGameManager.h"
#include "lobby/private/OnlineFriends.h"
#include "lobby/private/UpdateUI_InviteFriends.h"
#include "lobby/queue/PlayersInLobby.h"
#include "lobby/score/ScoreTracker.h"
#include "lobby/tournament/TournamentManager.h"
#include "match/dispatch/Routes.h"
#include "match/records/MenuRecords.h"
#include "match/scene/GameScene.h"

namespace {

// A name that matches no object is ignored, so callers need not know whether the overlay or menu
// exists at the moment.
void Hide(const QString& objectName) {
    if (const auto object = Scenes::FindObject(objectName)) object->SetActive(false);
}

void OnQueueSuccess(const QueueSuccess& data) {
    const Ref<PlayersInLobby> panel = PlayersInLobby::Reference;
    // The panel may be absent when a reply comes in; the update is then dropped, not kept for
    // later.
    if (!data.queueSuccess || !panel) return;
    if (data.lobbyType == kGauntletLobby) {
        panel->UpdateGauntletPlayers(data.playersInLobby);
    } else if (data.lobbyType == kQuickMatchLobby) {
        panel->UpdateQuickMatchPlayers(data.playersInLobby);
    } else {
        // An unknown lobby type leaves here, so its start time does not reach the clock either.
        return;
    }
    // Zero or a negative start time leaves the panel's clock as it was, though the player count
    // has already been updated.
    if (data.matchStartTime > 0) panel->SetCurrentTime(double(data.matchStartTime));
}

void OnGauntletSearching(const GameSearching& data) {
    // The overlay is looked up just while the menu scene is active; in another scene the message
    // has no effect.
    if (data.gauntletSearching && Scenes::Active() == GameScene::kMenuScene) Hide("Overlay_Gauntlet");
}

void OnTournamentDenied(const TournamentData& data) {
    if (!data.tournamentDenied) return;
    Menu::Reference->OpenMenu(Strings::menu_Play);
    Hide("Menu_Gauntlet");
}

void OnInvitation(const PrivateMatchInviteStruct& data) {
    UpdateUI_InviteFriends::Reference->StartInvitation(data.privateMatchInvite.from, data.privateMatchInvite.lobbyId);
}

void OnInvitationExpired() {
    // The flow is ended before the main menu opens, because OnServer and OnDisconnectedFromGame
    // hold back while IsFlowRunning is true.
    UpdateUI_InviteFriends::EndFlow();
    Menu::Reference->OpenMainMenuOnLogin();
    MessageWindow::Reference->DisplayMessage("Invite Expired:", "The invitation expired");
}

void OnSettings(const PrivateMatchSettingsStruct& data) {
    // Structured bindings go by the position of the members, not their names. Reordering the
    // settings record would silently swap values here, for example mastermind and scheme if both
    // have the same type.
    const auto& [mastermind, scheme, tournament] = data.privateMatchSettings;
    UpdateUI_InviteFriends::Reference->MatchSettings(mastermind, scheme, tournament);
}

void OnSeats(const PrivateMatchUpdateStruct& data) {
    // Bound by position too, so players must stay the first member and avatars the second.
    const auto& [players, avatars] = data.privateMatchUpdate;
    UpdateUI_InviteFriends& lobby = *UpdateUI_InviteFriends::Reference;
    // The seats and the friends list are filled from the same players before DisplayMenu shows
    // them.
    lobby.UpdatePlayerSlots(players, avatars);
    lobby.UpdateOnlineFriends(players);
    lobby.DisplayMenu();
}

// tournamentDenied is the one row here that needs a match; the others can arrive at any time,
// which is why OnQueueSuccess tests its panel. privateLobbyFull has no handler.
const Routes kRoutes{
    {"queueSuccess", Gate::None, To<OnQueueSuccess>},
    {"gauntletSearching", Gate::None, To<OnGauntletSearching>},
    {"tournament", Gate::None, To<&TournamentManager::SetTournamentStatus>},
    {"tournamentDenied", Gate::Match, To<OnTournamentDenied>},
    {"privateLobbyCreated", Gate::None, To<&UpdateUI_InviteFriends::CreateLobby>},
    {"privateLobbyClosed", Gate::None, To<&UpdateUI_InviteFriends::MatchWasClosedByHost>},
    {"privateMatchInvite", Gate::None, To<OnInvitation>},
    {"privateMatchSettings", Gate::None, To<OnSettings>},
    {"privateMatchUpdate", Gate::None, To<OnSeats>},
    {"privateInviteExpired", Gate::None, To<OnInvitationExpired>},
    {"privateLobbyFull", Gate::None, nullptr},
    {"continueSaveGame", Gate::None, To<&SavedGameManager::ContinueGame>},
    {"friendOnline", Gate::None, To<&OnlineFriends::FriendIsOnline>},
    {"friendOffline", Gate::None, To<&OnlineFriends::FriendIsOffline>},
    {"scoreTracker", Gate::None, To<&Data_ScoreTracker::SetScoreData>},
};

}  // namespace
