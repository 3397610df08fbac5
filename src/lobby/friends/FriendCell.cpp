/*
 * Draws the cells of the friends screen and turns clicks into calls on Friends. A cell copies the
 * name and match number it was filled with, and its remove, accept and decline actions ask through
 * Confirm before the request goes out. The invitation form first looks through the lists that
 * Friends received last, and asks or sends accordingly.
 */
#include "lobby/friends/FriendCell.h"

#include "engine/picture/Picture.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shell/ButtonBinding.h"
#include "lobby/friends/Friends.h"
#include "lobby/spectate/Data_Spectator.h"

namespace {

/// The answer holds the name and not the cell, which any friend's change of status replaces while the question is open.
void Confirm(const QString& title, const QString& question, void (Friends::*request)(const QString&),
             const QString& name) {
    // The answer comes after Confirm has returned, so both are captured by copy; a reference to
    // the name would dangle by then.
    const auto yes = [request, name] {
        (*Friends::Reference.*request)(name);
        MessageWindow::Dismiss();
    };
    MessageWindow::Reference->DisplayMessageWithOptions(title, question, yes, MessageWindow::Dismiss,
                                                        MessageAnswers::yesNo);
}

}  // namespace

void FriendCell::OnCreated() {
    removeButton->onClick.AddListener(this, &FriendCell::RemoveFriend);
    if (spectatorButton) spectatorButton->onClick.AddListener(this, &FriendCell::ViewGame);
}

void FriendCell::Initilize(const friendstruct& player) {
    const bool online = player.IsOnline();
    userName = player.displayName;
    // The status outranks the number: a friend who is offline but still carries match 57 gets 0.
    matchId = online ? player.matchId : 0;
    userNameText->SetText(userName);
    // A friend whose level the server left out shows none, rather than a bare "LVL:".
    levelText->SetText(player.level.isEmpty() ? QString() : "LVL:" + player.level);
    avatarImage->SetSource("Avatars/" + player.avatar);
    // The two go together: a cell that has statusText must have statusImage as well.
    if (statusText) {
        statusText->SetText(online ? "Online" : "Offline");
        statusImage->SetSource(online ? "UI/Image_Online_Icon" : "UI/Image_Offline_Icon");
    }
    if (spectatorButton) spectatorButton->SetActive(player.IsInMatch());
}

void FriendCell::RemoveFriend() {
    Confirm("Remove Friend", "Do you want to remove " + userName + " from your friends?", &Friends::RemoveFriend,
            userName);
}

void FriendCell::ViewGame() {
    Data_Spectator::Reference->ViewGame(matchId);
}

// The base version is not called, as it uses removeButton, which a request cell need not have.
void FriendRequestCell::OnCreated() {
    acceptButton->onClick.AddListener(this, &FriendRequestCell::AcceptRequest);
}

void FriendRequestCell::AcceptRequest() {
    Confirm("Accept Friend Request", "Do you want to accept the friend request from " + userName + "?",
            &Friends::AcceptRequest, userName);
}

void FriendRequestCell::DeclineRequest() {
    Confirm("Decline Friend Request", "Do you want to decline the friend request from " + userName + "?",
            &Friends::DeclineRequest, userName);
}

void InviteFriend::Invite() {
    const QString name = inputField->Text();
    Friends& friends = *Friends::Reference;
    // A name in both lists counts as an invitation, since this test comes first. A list that has
    // not arrived lists nobody, and names are compared with case, so "fox" does not find "Fox" and
    // goes out as a new request.
    if (friends.requestData.Lists(name)) {
        Confirm("User has already invited you:",
                name + " has already sent you an invitation, would you like to accept their request?",
                &Friends::AcceptRequest, name);
    } else if (friends.friendsData.Lists(name)) {
        MessageWindow::Reference->DisplayMessage("User is already your friend:", name + " is already your friend");
    } else {
        friends.RequestFriend(name);
    }
}

void ButtonManager_AddFriends::OnCreated() {
    Reference = this;
    // The click is forwarded to InviteFriend::Reference, so that component must exist by then.
    BindWithClickSound(this, {{sendFriendRequestButton, &ButtonManager_AddFriends::Invite}});
}
