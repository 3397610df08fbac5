/*
 * Keeps friendships as names stored on the accounts and pushes each change over the master link. A
 * request is stored only on the account that received it, until it is accepted or declined, while
 * a friendship is stored on both sides. Names are turned into accounts when a message is built, so
 * lists carry the status, level and match of that moment. Sign-ins, sign-outs and match changes go
 * out to the friends of the player concerned.
 */
#include "standin/social/Friends.h"

#include "standin/Server.h"
#include "standin/lobby/Matches.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

std::vector<Route> Friends::Routes() const {
    return {
        {Link::Master, "friends status=getfriends", &Friends::ListFriends},
        {Link::Master, "friends status=getrequests", &Friends::ListRequests},
        {Link::Master, "friends status=request", &Friends::Ask},
        {Link::Master, "friends status=accept", &Friends::Accept},
        {Link::Master, "friends status=decline", &Friends::Decline},
        {Link::Master, "friends status=remove", &Friends::Remove},
    };
}

// The null and self check has to come first, since the later tests read the other account. Each
// refusal leaves both accounts as they were.
void Friends::Ask(const Request& request) {
    Account& account = request.account;
    Account* other = server_.accounts.Find(Text(request.body, "requestName").trimmed());
    if (!other || other == &account) return request.Refuse("Player not found");
    if (account.friends.contains(other->Name())) return request.Refuse("You are already friends with this player");
    // Looks both ways: once A has asked B, a second request from A is refused, and so is one from
    // B to A. B has to accept or decline first.
    if (other->friendRequests.contains(account.Name()) || account.friendRequests.contains(other->Name()))
        return request.Refuse("You already have a pending friend request");
    // Measures the receiver's list only. The asker's own count is tested in Accept, as it can
    // change while the request waits.
    if (other->friends.size() >= kMostFriends)
        return request.Refuse("Unable to send friend request - their friends list is full");

    other->friendRequests.append(account.Name());
    server_.accounts.Save(*other);
    request.Reply(Message("requestFriendSuccess"));
    SendRequests(*other);
}

void Friends::Accept(const Request& request) {
    Account& account = request.account;
    Account* other = server_.accounts.Find(Text(request.body, "acceptName"));
    // Without a stored request nobody can be befriended by merely naming them. The longer of the
    // two lists decides: with 99 and 40 friends the request passes and leaves 100 and 41, but with
    // 100 on either side it is refused and stays pending.
    if (!other || !account.friendRequests.contains(other->Name()) ||
        std::max(account.friends.size(), other->friends.size()) >= kMostFriends)
        return request.Refuse("Unable to accept friend request");
    Befriend(account, *other);
    request.Reply(Message("acceptFriendRequest"));
}

// Runs the same steps twice with the roles swapped, so both accounts are changed, saved and told.
// It does not test kMostFriends, which is up to the caller.
void Friends::Befriend(Account& one, Account& other) {
    for (const auto& [account, added] : {std::pair{&one, &other}, {&other, &one}}) {
        account->friendRequests.removeAll(added->Name());
        // Keeps a second call for the same pair from listing a name twice.
        if (!account->friends.contains(added->Name())) account->friends.append(added->Name());
        server_.accounts.Save(*account);
        SendFriends(*account);
        TellOnline(*account, *added);
    }
}

void Friends::Decline(const Request& request) {
    // removeOne is both the test and the removal: it returns false when no such request exists.
    // The one who asked is not told.
    if (!request.account.friendRequests.removeOne(Text(request.body, "declineName")))
        return request.Refuse("Unable to decline friend request");
    server_.accounts.Save(request.account);
    request.Reply(Message("declineFriendRequest"));
}

void Friends::Remove(const Request& request) {
    Account* other = server_.accounts.Find(Text(request.body, "removeName"));
    if (!other || !request.account.friends.contains(other->Name())) return request.Refuse("Unable to remove friend");
    // Both sides lose the entry, whichever of them asked for it. The offline notice is sent even
    // if the removed player is still signed in.
    for (const auto& [account, removed] : {std::pair{&request.account, other}, {other, &request.account}}) {
        account->friends.removeAll(removed->Name());
        server_.accounts.Save(*account);
        SendFriends(*account);
        TellOffline(*account, *removed);
    }
    request.Reply(Message("removeFriend"));
}

// Presence follows the master link alone, so signing in on another link repeats no notices.
// TellOnline is silent unless the server counts its subject as online, so friends hear of this
// account only if that is already so here.
void Friends::OnSignedIn(Account& account, Link link) {
    if (link != Link::Master) return;
    for (const Account* other : Named(account.friends)) {
        TellOnline(account, *other);
        TellOnline(*other, account);
    }
    AnnounceStatus(account);
}

void Friends::OnSignedOut(Account& account, Link link) {
    if (link != Link::Master) return;
    for (const Account* other : Named(account.friends)) TellOffline(*other, account);
}

void Friends::OnMatchChanged(HostedMatch& hosted) {
    for (const HostedMatch::Player& player : hosted.players) AnnounceStatus(*player.account);
}

void Friends::SendFriends(const Account& account) {
    SendList(account, "friendsList", account.friends);
}

void Friends::SendRequests(const Account& account) {
    SendList(account, "friendRequest", account.friendRequests);
}

// Serves friends and requests alike: only the message id differs, and the entries are under
// "friendsList" in both. Avatar and level travel as text, the match id as a number.
void Friends::SendList(const Account& account, const char* messageId, const QStringList& names) {
    json::array list;
    for (const Account* other : Named(names)) {
        list.push_back(Object({{"displayName", other->Name()},
                               {"avatar", QString::number(other->profile.avatar)},
                               {"level", QString::number(other->profile.level)},
                               {"status", StatusOf(*other)},
                               {"matchId", MatchOf(*other)}}));
    }
    server_.Send(account, Link::Master, Message(messageId, {{"friendsList", list}}));
}

void Friends::TellOnline(const Account& listener, const Account& subject) {
    if (!server_.IsOnline(subject)) return;
    server_.Send(listener, Link::Master,
                 Message("friendOnline",
                         {{"friendOnline", subject.Name()}, {"avatar", QString::number(subject.profile.avatar)}}));
}

void Friends::TellOffline(const Account& listener, const Account& subject) {
    server_.Send(listener, Link::Master, Message("friendOffline", {{"friendOffline", subject.Name()}}));
}

void Friends::AnnounceStatus(const Account& account) {
    const json::object message =
        Message("updateStatus",
                {{"friendName", account.Name()}, {"friendStatus", StatusOf(account)}, {"matchId", MatchOf(account)}});
    for (const Account* other : Named(account.friends)) server_.Send(*other, Link::Master, message);
}

// Keeps the order of the names and skips those without an account, so callers need no null check
// but may get fewer accounts than names.
QList<Account*> Friends::Named(const QStringList& names) const {
    QList<Account*> accounts;
    for (const QString& name : names)
        if (Account* account = server_.accounts.Find(name)) accounts.append(account);
    return accounts;
}

const char* Friends::StatusOf(const Account& account) const {
    return server_.IsOnline(account) ? "Online" : "Offline";
}

int Friends::MatchOf(const Account& account) const {
    const HostedMatch* hosted = server_.Get<Matches>().PlayedBy(account);
    return hosted && hosted->IsWatchable() ? hosted->Id() : 0;
}

}  // namespace standin
