import QtQuick
import Tessaran

MenuScreen {
    id: screen

    name: "AddFriends"
    displayName: "Friends"
    description: "Friends can be invited to a private match, and watched while they play."

    InviteFriend { inputField: typedName }
    ButtonManager_AddFriends { sendFriendRequestButton: send }
    Friends {
        friendsParent: friends
        requestsParent: requests

        friendCell: Component {
            PlayerRow {
                id: friendRow
                name: "Cell_Friend"

                Button { id: watch; name: "Button_WatchFriend"; height: 64; text: "Watch"; icon: "all-seeing-eye"; fontSize: 24 }
                Item { width: 16; height: 64 }
                Picture { id: light; y: 16; width: 32; height: width }
                Label { id: status; width: 110; height: 64; valign: Text.AlignVCenter; fontSize: 24; color: text === "Online" ? Theme.good : Theme.muted }
                Button { id: remove; name: "Button_RemoveFriend"; height: 64; icon: "trash-can" }
                FriendCell {
                    userNameText: friendRow.playerName
                    levelText: friendRow.level
                    avatarImage: friendRow.avatar
                    statusText: status
                    statusImage: light
                    removeButton: remove
                    spectatorButton: watch
                }
            }
        }
        requestCell: Component {
            PlayerRow {
                id: requestRow
                name: "Cell_Request"

                Button { id: accept; name: "Button_AcceptFriend"; width: 150; height: 64; text: "Accept"; fontSize: 24 }
                Button { name: "Button_DeclineFriend"; height: 64; icon: "cross-mark"; Listener { target: request; method: "DeclineRequest" } }
                FriendRequestCell {
                    id: request
                    userNameText: requestRow.playerName
                    levelText: requestRow.level
                    avatarImage: requestRow.avatar
                    acceptButton: accept
                }
            }
        }
    }

    Panel {
        anchors { fill: screen.area; rightMargin: form.width + 28 }

        Heading { x: 32; y: 24; text: "Your friends" }
        Glyph { anchors { centerIn: parent; verticalCenterOffset: -100 } visible: friends.height < 1; width: 160; icon: "three-friends"; color: Theme.line }
        ScrollView {
            anchors { fill: parent; margins: 28; topMargin: 88; rightMargin: 12 }
            emptyText: "No friends yet. Send a request to someone you have played with."

            ColumnGroup { id: friends; width: parent.width; spacing: 12 }
        }
    }
    Panel {
        id: form
        anchors { right: screen.area.right; top: screen.area.top }
        width: 700
        height: 290

        Heading { x: 32; y: 24; text: "Add a friend" }
        InputField {
            id: typedName
            name: "Input_FriendName"
            x: 32
            y: 92
            width: form.width - 64
            placeholder: "Their user name"
            characterLimit: 40

            Listener { event: "onSubmit"; target: send; method: "Click" }
        }
        Button { id: send; name: "Button_SendRequest"; x: 32; y: 182; width: form.width - 64; text: "Send request"; icon: "envelope"; primary: true }
    }
    Panel {
        anchors { left: form.left; right: form.right; top: form.bottom; topMargin: 28; bottom: screen.area.bottom }

        Heading { x: 32; y: 24; text: "Requests" }
        ScrollView {
            anchors { fill: parent; margins: 28; topMargin: 88; rightMargin: 12 }
            emptyText: "Nobody is waiting for your answer."

            ColumnGroup { id: requests; width: parent.width; spacing: 12 }
        }
    }
}
