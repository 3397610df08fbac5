import QtQuick
import Tessaran

// A seat's portrait and piles, and on the player's own the emotes.
Page {
    id: page

    name: "profile"

    GameProfileManager { id: profile; avatar: portrait; avatarFrame: frame; prestigeFrame: prestige; username: playerName; profileStates: extras }
    States { id: extras; stateList: [State { sName: "emotes"; goState: [picker] }] }
    EmoteController {
        emoteGrid: grid
        emoteButton: Component {
            Button {
                name: "Button_Emote"
                width: Math.min(140, Math.floor((grid.width - 24) / 3))
                height: width

                Picture { anchors { fill: parent; margins: 12 } }
            }
        }
    }

    Button { name: "Button_CloseProfile"; x: page.width - width - 20; y: 20; height: 60; icon: "cross-mark"; Listener { target: profile; method: "Close" } }
    Picture {
        id: portrait
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        width: 220
        height: width

        Picture { id: frame; anchors.fill: parent }
        Picture { id: prestige; anchors.fill: parent }
    }
    Label { id: playerName; x: 30; y: 266; width: page.width - 60; height: 52; bold: true; fontSize: 36; centered: true; fit: true; maxLines: 1 }
    Column {
        x: 36
        y: 336
        width: page.width - 72
        spacing: 14

        Heading { text: "Piles"; fontSize: 28 }
        Flow {
            width: parent.width
            spacing: 12

            SeatProfilePagePileButton { name: "Button_ProfileDiscard"; pile: "discard"; text: "Discard"; icon: "card-discard" }
            SeatProfilePagePileButton { name: "Button_ProfileVictory"; pile: "victory"; text: "Victory"; icon: "laurels" }
            SeatProfilePagePileButton { name: "Button_ProfileKO"; pile: "ko"; text: "KO"; icon: "card-burn" }
            SeatProfilePagePileButton { name: "Button_ProfileEscape"; pile: "escape"; text: "Escaped"; icon: "run" }
        }
    }
    SceneObject {
        id: picker
        active: false
        anchors { fill: parent; margins: 36; topMargin: 560; bottomMargin: 0 }

        Heading { text: "Emotes"; fontSize: 28 }
        ScrollView {
            anchors { fill: parent; topMargin: 52; rightMargin: -16 }
            emptyText: "Choose your emotes in the Collection."

            GridGroup { id: grid; width: parent.width; spacing: 12 }
        }
    }
}
