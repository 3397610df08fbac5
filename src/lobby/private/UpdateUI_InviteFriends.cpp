/*
 * Runs a private lobby from invitation or creation to the start of the match, for host and guest
 * alike. StartInvitation asks the question, StartFlow joins, and the server's replies then fill in
 * the settings, the seats and the friends' cells. DisplayMenu picks the screen from three things
 * kept here: `flowStarted` for an invitation being followed, `isHost` and `isTournament`. These
 * must be up to date before a view is opened. ButtonManager_InviteFriends passes the lobby's
 * buttons on to PrivateMatchSettings, which does the work.
 */
#include "lobby/private/UpdateUI_InviteFriends.h"

#include "catalogue/lists/UIMasterMindManager.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/core/Scenes.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "lobby/options/CustomMatchSettings.h"
#include "lobby/options/PrivateMatchSettings.h"
#include "lobby/play/PlayClick.h"
#include "lobby/private/LobbyRecords.h"
#include "lobby/private/OnlineFriends.h"
#include "lobby/private/SeatCells.h"
#include "lobby/tournament/TournamentManager.h"
#include "match/scene/GameScene.h"
#include "net/connection/Network.h"

using namespace Strings;

// Does nothing while no instance exists, as does Forget.
void UpdateUI_InviteFriends::EndFlow() {
    if (Reference) Reference->flowStarted = false;
}

// Clears both flags in one chain, so the next lobby is judged neither as one's own nor as an
// invitation.
void UpdateUI_InviteFriends::Forget() {
    if (Reference) Reference->isHost = Reference->flowStarted = false;
}

void UpdateUI_InviteFriends::StartInvitation(const QString& userName, const QString& lobby) {
    // During a match the invitation is dropped without a question, and the inviter and lobby
    // stored earlier stay as they are.
    if (Scenes::IsLoaded(GameScene::kMatchScene)) return;
    fromUser = userName;
    invitedLobbyId = lobby;
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Match Invitation:", userName.toUpper() + " INVITES YOU TO PLAY", [this] { AcceptInvitation(); },
        [this] { DeclineInvitation(); }, MessageAnswers::yesNo);
}

void UpdateUI_InviteFriends::AcceptInvitation() {
    // Closed first: joining may have something to say in the same window.
    MessageWindow::Dismiss();
    // A queued match can have begun while the question was open.
    if (!Scenes::IsLoaded(GameScene::kMatchScene)) StartFlow();
}

void UpdateUI_InviteFriends::DeclineInvitation() {
    MessageWindow::Dismiss();
}

void UpdateUI_InviteFriends::StartFlow() {
    // An invitation without a lobby id does not count as a flow, and `lobbyId` then keeps its old
    // value. Both join requests are sent in either case.
    flowStarted = !invitedLobbyId.isEmpty();
    if (flowStarted) lobbyId = invitedLobbyId;
    UIMasterMindManager::Reference->SetActiveMasterminds();
    UISchemeManager::Reference->_SetActiveSchemes(false);
    Network::Reference->JoinPrivateMatch(fromUser);
    Network::Reference->JoinPrivateLobby(invitedLobbyId);
}

void UpdateUI_InviteFriends::OpenEmptyLobby() {
    // Empty lists open all the seats, so no player of an earlier lobby is left on show.
    ShowSeats(playersInMatchCells, {}, {});
    OpenHostView();
}

void UpdateUI_InviteFriends::CreateLobby(const QString& message) {
    const auto lobby = json::Read<PrivateMatchSettingsStruct>(message);
    isTournament = lobby.tournament;
    // FriendCellInvite sends this id with its invitations, so it must be the lobby just created.
    lobbyId = lobby.lobbyId;
    // A lobby of one's own ends any invitation being followed; otherwise DisplayMenu would go on
    // ignoring the current menu.
    flowStarted = false;
    if (!isTournament) return;
    // Reached for tournaments alone; an ordinary lobby leaves `isHost` untouched here.
    isHost = true;
    ButtonManager_TournamentDev::Reference->ShowTable(lobby.round, lobbyId);
}

void UpdateUI_InviteFriends::MatchSettings(int mastermind, int scheme, bool tournament) {
    masterMindNumber = mastermind;
    schemeNumber = scheme;
    matchSettings->ChangeMastermindByIntValue(mastermind);
    matchSettings->SetSchemeByIntValue(scheme);
    // Set before the views below, because OpenGuestView chooses its variant by it.
    isTournament = tournament;
    if (!tournament) return;
    if (!isHost) return OpenGuestView();
    // The two images are read from `matchSettings`, so the mastermind and the scheme have to be
    // applied first.
    ButtonManager_TournamentDev::Reference->ShowCards(matchSettings->mastermindImage->CurrentSprite(),
                                                      matchSettings->schemeImage->CurrentSprite());
}

void UpdateUI_InviteFriends::UpdatePlayerSlots(const List<QString>& players, const List<QString>& avatars) {
    PrivateMatchSettings& settings = *PrivateMatchSettings::Reference;
    // Enabling the button also opens the way for FriendCellInvite::Invite, which tests it.
    settings.startGameButton->SetInteractable(true);
    settings.SetSeats(players, avatars);
    playersInMatch = players;
    // The kept names never outnumber the seats: six names for five cells are cut to five, while
    // two names stay two, since the smaller size wins.
    playersInMatch.resize(std::min(players.size(), playersInMatchCells.size()));
    ShowSeats(playersInMatchCells, players, avatars);
    ShowSeats(playersInMatchLobbyCells, players, avatars);
}

// A player in the lobby is "Joined". A pending "Invited" is kept, so the friend is not asked
// twice. Anything else becomes "Invite", which also covers a friend who had joined and then left.
void UpdateUI_InviteFriends::UpdateOnlineFriends(const List<QString>& players) {
    for (const auto& object : OnlineFriends::Reference->onlineFriendsObjects) {
        FriendCellInvite& cell = *object->Find<FriendCellInvite>();
        if (players.Contains(cell.userName)) {
            cell.SetState("Joined");
        } else if (cell.states->currentState != "Invited") {
            cell.SetState("Invite");
        }
    }
}

void UpdateUI_InviteFriends::DisplayMenu() {
    // An invitation can be accepted on any screen, and the lobby is then not that screen's own.
    const QString menu = flowStarted ? "" : Menu::Reference->GetCurrentMenuState();
    // From these two menus the match starts at once, without a lobby view. The order of the tests
    // matters: the current menu decides first, then the role, then the tournament.
    if (menu == menu_MatchOptions || menu == menu_Campaign) return Network::Reference->StartPrivateMatch();
    if (menu == menu_Raids) return Menu::Reference->OpenMenu(menu_Loading);
    if (!isHost) return OpenGuestView();
    isTournament ? ButtonManager_TournamentDev::Reference->ShowPlayers(playersInMatch) : OpenHostView();
}

void UpdateUI_InviteFriends::OpenHostView() {
    Menu::Reference->OpenMenu(menu_PrivateMatch);
    states->OpenState("InviteFriends");
}

// Guests share the host's menu but get the "MatchLobby" state. A second set of states inside it
// then tells a tournament from a match among friends, so the outer state is opened first.
void UpdateUI_InviteFriends::OpenGuestView() {
    Menu::Reference->OpenMenu(menu_PrivateMatch);
    states->OpenState("MatchLobby");
    states->GetObject("Menu_MatchLobby")->Find<States>()->OpenState(isTournament ? "tournament" : "vs friends");
    if (isTournament) ButtonManager_TournamentDev::Reference->roundNumberInputField->SetText({});
}

void UpdateUI_InviteFriends::MatchWasClosedByHost() {
    // A host hears this of their own lobby, also on giving it up for an invitation.
    if (std::exchange(isHost, false)) return;
    flowStarted = false;
    Menu::Reference->OpenMenu(menu_Main);
    MessageWindow::Reference->DisplayMessage("Private Match Closed:",
                                             "The private match you were in was closed by the host");
}

// Connects the four lobby buttons once, when the component starts.
void ButtonManager_InviteFriends::OnStarted() {
    addBotButton->onClick.AddListener(this, &ButtonManager_InviteFriends::AddBot);
    removeBotButton->onClick.AddListener(this, &ButtonManager_InviteFriends::RemoveBot);
    startGameButton->onClick.AddListener(this, &ButtonManager_InviteFriends::StartGame);
    leaveGameButton->onClick.AddListener(this, &ButtonManager_InviteFriends::LeaveGame);
}

void ButtonManager_InviteFriends::AddBot() {
    PrivateMatchSettings::Reference->AddBot();
    PlayClick();
}

void ButtonManager_InviteFriends::RemoveBot() {
    PrivateMatchSettings::Reference->RemoveBot();
    PlayClick();
}

// The loading screen is opened before the start is requested, so it is already up while the
// server's answer is awaited.
void ButtonManager_InviteFriends::StartGame() {
    Menu::Reference->OpenMenu(menu_Loading);
    PrivateMatchSettings::Reference->StartPrivateMatch();
    PlayClick();
}

// Just asks to leave; no menu is changed here.
void ButtonManager_InviteFriends::LeaveGame() {
    PrivateMatchSettings::Reference->LeavePrivateMatch();
}
