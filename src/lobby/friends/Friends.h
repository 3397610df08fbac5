#pragma once

#include <boost/describe/class.hpp>
#include <optional>

#include "engine/core/Component.h"

class QQmlComponent;

/// A friend, or a player who has asked to be one.
struct friendstruct {
    bool IsOnline() const { return status != "Offline"; }
    bool IsInMatch() const { return IsOnline() && matchId != 0 && matchId != -1; }

    QString displayName, avatar, level, status;
    int matchId = 0;
};
BOOST_DESCRIBE_STRUCT(friendstruct, (), (displayName, avatar, level, status, matchId))

struct FriendsData {
    bool Lists(const QString& name) const {
        return friendsList && std::ranges::count(*friendsList, name, &friendstruct::displayName) > 0;
    }

    std::optional<List<friendstruct>> friendsList;
};
BOOST_DESCRIBE_STRUCT(FriendsData, (), (friendsList))

/// The player's friends and pending requests, as the master server keeps them, and their cells.
class Friends : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Friends> Reference;

    LINK(SceneObject, requestsParent);
    LINK(SceneObject, friendsParent);
    LINK(QQmlComponent, requestCell);
    LINK(QQmlComponent, friendCell);
    /// Shown while a request is pending.
    OPTIONAL_LINK(SceneObject, notificationBadge);

    FriendsData requestData, friendsData;
    List<Ref<SceneObject>> requestCells, friendCells;
    /// The server's confirmations name nobody.
    QString requestedName, acceptedName;

    // Requests.
    Q_INVOKABLE void GetFriends();
    Q_INVOKABLE void GetRequests();
    void WaitGetRequests();
    Q_INVOKABLE void RequestFriend(const QString& name);
    Q_INVOKABLE void AcceptRequest(const QString& name);
    Q_INVOKABLE void DeclineRequest(const QString& name);
    Q_INVOKABLE void RemoveFriend(const QString& name);

    // Their answers.
    void GetFriendsCallback(const QString& message);
    void GetRequestsCallback(const QString& message);
    void RequestFriendCallback();
    void AcceptRequestCallback();
    void DeclineRequestCallback() { GetRequests(); }
    void RemoveFriendCallback() { GetFriends(); }
    void UpdateFriendStatus(const QString& message);
    /// Without a `matchId` the friend keeps the one they have.
    void UpdateFriendStatus(const QString& name, const QString& status, std::optional<int> matchId = {});

    void SetUI();
    /// Removes the cells and keeps the lists.
    void ResetUI();

protected:
    void OnCreated() override { Reference = this; }

private:
    void Succeed(const QString& text);
    void SpawnFriendCell(int index);
};
