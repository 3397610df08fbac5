import QtQuick
import Tessaran

// For a player who runs tables: opening one for a round, and starting it once the others are seated.
MenuScreen {
    id: screen

    name: "TournamentDev"
    displayName: "Tournament"
    description: "Open a table, and give its code to the players."
    backdrop: "Hall"

    TournamentManager {}
    ButtonManager_TournamentDev { states: steps; roundNumberInputField: round; createLobbyButton: create; startGameButton: start }

    SceneObject {
        name: "States"
        anchors.centerIn: screen.area
        width: 1500
        height: 910

        States { id: steps; fromChildren: true }

        Dialog {
            name: "CreateLobby"
            title: "Open a table"
            width: 760
            height: 440

            Label { text: "Which round is it for?" }
            InputField { id: round; name: "Input_Round"; y: 56; width: parent.width; placeholder: "Round number"; numeric: true; characterLimit: 4 }
            Button { id: create; name: "Button_CreateTable"; anchors.bottom: parent.bottom; width: parent.width; height: 86; text: "Open table"; primary: true }
        }
        Page {
            name: "UpdateLobby"

            FoePanel { id: foe }
            Panel {
                anchors { left: foe.right; leftMargin: Theme.gap; right: parent.right }
                height: foe.height

                Heading { name: "RoundText"; y: 30; width: parent.width; height: 170; fontSize: 56; centered: true; fit: true }
                Label { x: 40; y: 210; width: parent.width - 80; text: "Players enter this code under Play, VS Friends."; color: Theme.muted; centered: true }
                Rectangle { x: 40; y: 280; width: parent.width - 80; height: 2; color: Theme.line }
                Heading { x: 40; y: 306; text: "At the table" }
                Label { name: "PlayerListText"; x: 40; y: 370; width: parent.width - 80; fontSize: 40 }
            }
            Button { id: start; name: "Button_StartTable"; anchors { right: parent.right; bottom: parent.bottom } width: 460; height: 86; text: "Start"; fontSize: 36; primary: true }
        }
    }
}
