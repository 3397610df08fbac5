#pragma once

#include "engine/core/Component.h"
#include "lobby/private/LobbyRecords.h"

class Label;
class Picture;
class States;

/// The friends who can be invited, as the master server reports them coming and going.
class OnlineFriends : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<OnlineFriends> Reference;

    LINK(SceneObject, inviteParent);
    /// In the order of their arrival, as are their cells.
    List<friendOnlineStatusStruct> friends;
    List<Ref<SceneObject>> onlineFriendsObjects;

    void FriendIsOnline(const QString& message);
    void FriendIsOffline(const QString& message);
    /// Builds the cells anew.
    void SetUI();
    void ResetUI();

protected:
    void OnCreated() override { Reference = this; }
};

/// One friend's line: "Invite", then "Invited", then "Joined".
class FriendCellInvite : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Label, userNameTMP);
    LINK(Picture, avatarImage);
    LINK(States, states);
    QString userName;

    void Initialize(const QString& displayName, const QString& avatar);
    Q_INVOKABLE void Invite();
    Q_INVOKABLE void SetState(const QString& state);
};
