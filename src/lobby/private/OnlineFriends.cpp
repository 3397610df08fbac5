/*
 * Keeps the list of friends who are online and builds one invitation cell for each. Both reports
 * change `friends` first, then rebuild the cells with SetUI, and then tell the friends screen.
 * FriendCellInvite sends the invitation and remembers it in its state. Cells are replaced at each
 * report, so do not hold on to them.
 */
#include "lobby/private/OnlineFriends.h"

#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/states/States.h"
#include "lobby/friends/Friends.h"
#include "lobby/options/PrivateMatchSettings.h"
#include "lobby/private/UpdateUI_InviteFriends.h"
#include "net/connection/Network.h"

namespace {

const QString kDefaultAvatar = "70000";

}  // namespace

void OnlineFriends::FriendIsOnline(const QString& message) {
    const auto status = json::Read<friendOnlineStatusStruct>(message);
    // A second report for the same name adds nothing, and the first avatar stays.
    if (std::ranges::count(friends, status.friendOnline, &friendOnlineStatusStruct::friendOnline) == 0)
        friends.push_back(status);
    SetUI();
    Friends::Reference->UpdateFriendStatus(status.friendOnline, "Online");
}

void OnlineFriends::FriendIsOffline(const QString& message) {
    const QString name = json::Read<friendOnlineStatusStruct>(message).friendOffline;
    // Entries were stored from arrivals, so the departing name is compared with their
    // `friendOnline`.
    friends.RemoveIf([&name](const friendOnlineStatusStruct& entry) { return entry.friendOnline == name; });
    SetUI();
    Friends::Reference->UpdateFriendStatus(name, "Offline");
}

void OnlineFriends::SetUI() {
    // Without this, the cells of the previous build would remain beside the new ones.
    ResetUI();
    for (const friendOnlineStatusStruct& entry : friends) {
        const auto cell = Spawn("Prefabs/FriendCellInvite", inviteParent);
        cell->Find<FriendCellInvite>()->Initialize(entry.friendOnline,
                                                   entry.avatar.isEmpty() ? kDefaultAvatar : entry.avatar);
        onlineFriendsObjects.push_back(cell);
    }
}

void OnlineFriends::ResetUI() {
    MyExtensionMethods::DestroyAndClear(onlineFriendsObjects);
}

void FriendCellInvite::Initialize(const QString& displayName, const QString& avatar) {
    userName = displayName;
    userNameTMP->SetText(displayName);
    avatarImage->SetSource("Avatars/" + avatar);
}

void FriendCellInvite::Invite() {
    // The start button doubles as the sign of a lobby: UpdateUI_InviteFriends enables it when
    // player slots arrive. An invitation needs that lobby's id.
    const bool lobbyExists = PrivateMatchSettings::Reference->startGameButton->IsInteractable();
    // The state guards against sending twice: after the first tap it is "Invited", and further
    // taps end here.
    if (!lobbyExists || states->currentState != "Invite") return;
    Network::Reference->InviteToPrivateMatch(userName, UpdateUI_InviteFriends::Reference->lobbyId);
    SetState("Invited");
}

void FriendCellInvite::SetState(const QString& state) {
    states->OpenState(state);
}
