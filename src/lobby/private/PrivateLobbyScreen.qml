import QtQuick
import Tessaran

// The waiting room of a private match, as its host sees it and as a guest does.
MenuScreen {
    id: screen

    name: "PrivateMatch"
    displayName: "MatchLobby"
    description: "The match begins when its host starts it."
    backdrop: "Hall"

    UpdateUI_InviteFriends { states: views; matchSettings: shownSettings }
    ButtonManager_InviteFriends { addBotButton: addBot; removeBotButton: removeBot; startGameButton: start; leaveGameButton: leave }
    OnlineFriends { inviteParent: friends }
    CustomMatchSettings { id: shownSettings; mastermindImage: foe.mastermind; schemeImage: foe.scheme; dontInitializeOnStart: true }

    Item {
        anchors.centerIn: screen.area
        width: 1840
        height: 910

        FoePanel { id: foe }

        SceneObject {
            anchors { fill: parent; leftMargin: foe.width + Theme.gap }

            States { id: views; linkedTo: "Menu.vsFriendsStates,BackButton.vsFriendsStates"; fromChildren: true }

            Page {
                name: "InviteFriends"

                Panel {
                    id: table

                    width: 520
                    height: foe.height

                    Heading { y: 26; width: parent.width; text: "At the table"; centered: true }
                    LobbySeats { x: 24; y: 92; width: parent.width - 48; links: "UpdateUI_InviteFriends.playersInMatchCells,PrivateMatchSettings.playerStatesHost" }
                    Row {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
                        spacing: 12

                        Button { id: addBot; name: "Button_AddBot"; width: 230; text: "Add bot"; fontSize: 24; interactable: start.interactable }
                        Button { id: removeBot; name: "Button_RemoveBot"; width: 230; text: "Remove bot"; fontSize: 24; interactable: start.interactable }
                    }
                }
                Panel {
                    anchors { left: table.right; leftMargin: Theme.gap; right: parent.right }
                    height: foe.height

                    Heading { y: 26; width: parent.width; text: "Friends online"; centered: true }
                    ScrollView {
                        anchors { fill: parent; margins: 24; topMargin: 92; rightMargin: 8 }
                        emptyText: "None of your friends is online. Add bots, or wait: friends appear here as they sign in."

                        ColumnGroup { id: friends; width: parent.width; spacing: 10 }
                    }
                }
                Button {
                    id: start

                    name: "Button_StartLobby"
                    linkedTo: "PrivateMatchSettings.startGameButton"
                    anchors { right: parent.right; bottom: parent.bottom }
                    width: 460
                    height: 86
                    text: "Start"
                    fontSize: 36
                    primary: true
                    interactable: false
                }
            }
            Page {
                name: "MatchLobby"

                Panel {
                    width: parent.width
                    height: foe.height

                    SceneObject {
                        name: "Menu_MatchLobby"
                        y: 26
                        width: parent.width

                        States { fromChildren: true }
                        Heading { name: "vs friends"; width: parent.width; text: "At the table"; centered: true }
                        Heading { name: "tournament"; width: parent.width; text: "At the tournament table"; centered: true }
                    }
                    LobbySeats { x: 24; y: 92; width: parent.width - 48; links: "UpdateUI_InviteFriends.playersInMatchLobbyCells,PrivateMatchSettings.playerStates" }
                    Row {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                        spacing: Theme.gap

                        Spinner { width: 40 }
                        Label { text: "Waiting for the host to start"; color: Theme.muted }
                    }
                }
                Button { id: leave; name: "Button_LeaveLobby"; anchors { right: parent.right; bottom: parent.bottom } width: 460; height: 86; text: "Leave"; icon: "exit-door" }
            }
        }
    }
}
