import QtQuick
import Tessaran

// The strip beside the board: one page at a time, above the bar.
SceneObject {
    id: panel

    signal summaryRequested

    name: "SidePanel"
    x: MatchLayout.panel.x
    width: MatchLayout.panel.width
    height: parent.height
    blocking: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panelTop }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    Picture { linkedTo: "GameState.currSidePanel"; anchors.fill: parent; fit: "cover"; opacity: 0.7; mipmap: false }
    Rectangle { x: panel.x > 0 ? 0 : parent.width - width; width: 3; height: parent.height; color: Theme.edge }

    SceneObject {
        linkedTo: "MobileUIManager.sidePanelRects"
        width: parent.width

        States { id: pages; linkedTo: "MobileUIManager.sidePanelStates, GameState.revealStates, GameProfileManager.revealedStates, GameTutorial.sidePanelStates"; fromChildren: true; initial: "selectedCard" }
        SelectedCardPage {}
        ShownCardPage { name: "revealCard"; title: "Revealed" }
        ShownCardPage { name: "tacticCard"; title: "Tactic Won" }
        SeatProfilePage {}
        Page {
            name: "spectators"

            Heading { linkedTo: "Gameboard.spectatorSidePanelCountText"; anchors.horizontalCenter: parent.horizontalCenter; y: 36; fontSize: 30 }
            ScrollView {
                anchors { fill: parent; margins: 36; topMargin: 100; bottomMargin: 120 }

                Label { linkedTo: "Gameboard.spectatorSidePanelUserNamesText"; width: parent.width; align: Text.AlignHCenter }
            }
            Button {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
                text: "Back"

                Listener { target: pages; method: "OpenState"; argument: "selectedCard" }
            }
        }
    }
    MatchChat { anchors { fill: parent; margins: 12; bottomMargin: 116 } }

    ButtonBar {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 24 }
        onSummaryRequested: panel.summaryRequested()
        onSpectatorsRequested: pages.OpenState("spectators")
    }
}
