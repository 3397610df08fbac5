/*
 * Keeps the friends list and the request list received last, and draws the cells from them.
 * Requests leave through Network and return at once; the answers come later through the callback
 * methods. A confirmed request or acceptance asks for both lists again instead of editing them
 * here, whereas a status update changes the stored friend directly. Drawing goes through SetUI,
 * which replaces all the cells.
 */
#include "lobby/friends/Friends.h"

#include "engine/core/Templates.h"
#include "engine/json/Json.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "lobby/friends/FriendCell.h"
#include "net/connection/Network.h"

namespace {

constexpr float kRequestsDelaySeconds = 0.1f;

struct GetRequestsSend {
    bool friends = true;
    QString status = "getrequests";
};
BOOST_DESCRIBE_STRUCT(GetRequestsSend, (), (friends, status))

struct RequestFriendSend {
    bool friends = true;
    QString status = "request";
    QString requestName;
};
BOOST_DESCRIBE_STRUCT(RequestFriendSend, (), (friends, status, requestName))

struct updateStatusStruct {
    QString friendName, friendStatus;
    int matchId = 0;
};
BOOST_DESCRIBE_STRUCT(updateStatusStruct, (), (friendName, friendStatus, matchId))

void SendAbout(const QString& name, const QString& status, const QString& nameKey) {
    // json::Write supplies the quotation marks and escapes around the name, hence the bare %3.
    // Filling the three places in one call keeps a name that contains "%1" as typed. Removing
    // "fox" ends in "removeName": "fox".
    Network::Reference->Send(
        QString(R"({"friends": "true", "status": "%1", "%2": %3})").arg(status, nameKey, json::Write(name)));
}

/// The list shows its groups in this order.
enum Group { Playing, Online, Offline };

// The match is tested first because a player in a match is online too. Online with match 57 is
// Playing; online with match -1 or 0 is Online.
Group GroupOf(const friendstruct& player) {
    return player.IsInMatch() ? Playing : player.IsOnline() ? Online : Offline;
}

// Serves both kinds of cell, since FriendRequestCell inherits Initilize.
Ref<SceneObject> SpawnCell(QQmlComponent* cellTemplate, SceneObject* parent, const friendstruct& player) {
    const auto cell = Spawn(cellTemplate, parent);
    cell->Find<FriendCell>()->Initilize(player);
    return cell;
}

}  // namespace

void Friends::GetFriends() {
    Network::Reference->Send(R"({"friends": "true", "status": "getfriends"})");
}

void Friends::GetRequests() {
    Network::Reference->Send(json::Write(GetRequestsSend()));
}

void Friends::WaitGetRequests() {
    After(kRequestsDelaySeconds, [this] { GetRequests(); });
}

void Friends::RequestFriend(const QString& name) {
    requestedName = name;
    Network::Reference->Send(json::Write(RequestFriendSend{.requestName = name}));
}

void Friends::AcceptRequest(const QString& name) {
    acceptedName = name;
    SendAbout(name, "accept", "acceptName");
}

void Friends::DeclineRequest(const QString& name) {
    SendAbout(name, "decline", "declineName");
}

void Friends::RemoveFriend(const QString& name) {
    SendAbout(name, "remove", "removeName");
}

void Friends::GetFriendsCallback(const QString& message) {
    friendsData = json::Read<FriendsData>(message);
    // An empty list still redraws and so clears the cells; an answer without any list leaves the
    // drawn ones standing.
    if (friendsData.friendsList) SetUI();
}

void Friends::GetRequestsCallback(const QString& message) {
    requestData = json::Read<FriendsData>(message);
    if (requestData.friendsList) SetUI();
}

void Friends::RequestFriendCallback() {
    Succeed("You invited " + requestedName + " to be your friend!");
}

void Friends::AcceptRequestCallback() {
    Succeed("You are now friends with " + acceptedName + "!");
}

void Friends::Succeed(const QString& text) {
    MessageWindow::Reference->DisplayMessage("Success:", text);
    // An accepted player leaves the requests and joins the friends, so both lists are out of date.
    GetRequests();
    GetFriends();
}

void Friends::UpdateFriendStatus(const QString& message) {
    const auto update = json::Read<updateStatusStruct>(message);
    UpdateFriendStatus(update.friendName, update.friendStatus, update.matchId);
}

void Friends::UpdateFriendStatus(const QString& name, const QString& status, std::optional<int> matchId) {
    if (friendsData.friendsList) {
        for (friendstruct& player : *friendsData.friendsList) {
            // The name is the key, and the loop does not stop at the first match.
            if (player.displayName != name) continue;
            player.status = status;
            // No number keeps the present match, while 0 is a number and ends it.
            player.matchId = matchId.value_or(player.matchId);
        }
    }
    // A new status can move the friend to another group, so the whole list is drawn again. This
    // destroys the cells, so callers must not hold on to one.
    SetUI();
}

void Friends::SetUI() {
    ResetUI();
    for (const friendstruct& player : requestData.friendsList.value_or(List<friendstruct>()))
        requestCells.push_back(SpawnCell(requestCell, requestsParent, player));
    // Counts the cells just spawned, so it has to follow the loop.
    if (notificationBadge) notificationBadge->SetActive(!requestCells.empty());

    if (!friendsData.friendsList) return;
    // One pass for each group keeps the server's order within it: A offline, B playing, C online,
    // D playing come out as B, D, C, A.
    for (const Group group : {Playing, Online, Offline}) {
        for (int i = 0; i < friendsData.friendsList->size(); ++i) {
            if (GroupOf((*friendsData.friendsList)[i]) == group) SpawnFriendCell(i);
        }
    }
}

void Friends::SpawnFriendCell(int index) {
    friendCells.push_back(SpawnCell(friendCell, friendsParent, (*friendsData.friendsList)[index]));
}

void Friends::ResetUI() {
    MyExtensionMethods::DestroyAndClear(requestCells);
    MyExtensionMethods::DestroyAndClear(friendCells);
    if (notificationBadge) notificationBadge->SetActive(false);
}
