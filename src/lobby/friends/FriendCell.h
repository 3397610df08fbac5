#pragma once

// The controls of the friends screen: its two kinds of cell, and the form that adds a friend.

#include "engine/core/Component.h"

class Button;
class InputField;
class Label;
class Picture;
struct friendstruct;

class FriendCell : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Label, userNameText);
    LINK(Label, levelText);
    LINK(Picture, avatarImage);
    OPTIONAL_LINK(Label, statusText);
    OPTIONAL_LINK(Picture, statusImage);
    OPTIONAL_LINK(Button, removeButton);
    OPTIONAL_LINK(Button, spectatorButton);
    QString userName;
    int matchId = 0;

    void Initilize(const friendstruct& player);
    Q_INVOKABLE void RemoveFriend();
    Q_INVOKABLE void ViewGame();

protected:
    void OnCreated() override;
};

class FriendRequestCell : public FriendCell {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Button, acceptButton);

    Q_INVOKABLE void AcceptRequest();
    Q_INVOKABLE void DeclineRequest();

protected:
    void OnCreated() override;
};

class InviteFriend : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<InviteFriend> Reference;

    LINK(InputField, inputField);

    /// Sends a request to the typed name, unless that player is a friend or has asked first.
    Q_INVOKABLE void Invite();

protected:
    void OnCreated() override { Reference = this; }
};

class ButtonManager_AddFriends : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_AddFriends> Reference;

    LINK(Button, sendFriendRequestButton);

protected:
    void OnCreated() override;

private:
    void Invite() { InviteFriend::Reference->Invite(); }
};
