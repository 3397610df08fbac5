import QtQuick
import Tessaran

// The window onto the piles. While the server asks a question it drops its head, to leave room for the question.
SceneObject {
    id: viewer

    property list<SeatButton> seats
    property bool asking: false
    readonly property alias area: camera.area

    anchors.fill: parent

    ViewPiles {
        id: piles
        discardParent: discard
        koParent: ko
        escapeParent: escaped
        victoryParent: victory
        cardCell: Component {
            SceneObject {
                name: "cardCell"
                width: discard.pitch.width
                height: discard.pitch.height
                // The card fills as much of its cell as it can.
                scale: Math.min(width / 166, height / 228)
            }
        }
        machine: views
        scrollView: window
        scrollRect: scroller
        viewPilesCamera: camera
        emptyText: emptyText
        discardCount: discardTab.label
        victoryCount: victoryTab.label
        koCount: koTab.label
        escapeCount: escapeTab.label
        villagerCount: villagers.label
        woundCount: wounds.label
        mayorCount: officers.label
        currentUser: shownName
    }
    States {
        id: views
        stateList: [
            State { sName: "discard"; goState: [discard]; stateVariables: [title] },
            State { sName: "victory"; goState: [victory]; stateVariables: [title] },
            State { sName: "ko"; goState: [ko]; stateVariables: [title] },
            State { sName: "escape"; goState: [escaped]; stateVariables: [title] },
            State { sName: "discardForPrompt"; goState: [discard]; stateVariables: [title] },
            State { sName: "victoryForPrompt"; goState: [victory]; stateVariables: [title] }
        ]
    }
    StateVariable { id: title; Listener { target: pilesTitle; method: "SetText" } }
    Camera { id: camera; linkedTo: "MobileUIManager.piles"; anchors.fill: parent; drawing: false }

    BoardArea {
        id: window

        // With one seat there is no row of seats to choose from, and the window is shorter by it.
        readonly property real seatless: viewer.seats[1].active ? 0 : 52 + 22

        active: false
        opacity: camera.drawing ? 1 : 0

        Dimmer { active: !viewer.asking }
        Panel {
            id: frame
            x: 20
            y: camera.area.y - (viewer.asking ? 12 : 376 - window.seatless)
            width: parent.width - 2 * x
            height: camera.area.y + camera.area.height + 12 - y
        }

        SceneObject {
            anchors.fill: parent
            active: !viewer.asking

            Heading { id: pilesTitle; linkedTo: "MobileUIManager.pilesTitle"; anchors { centerIn: parent; verticalCenterOffset: -378 + window.seatless } fontSize: 44 }
            RoundButton {
                name: "Button_ClosePiles"
                linkedTo: "MobileUIManager.pilesCloseButton"
                anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter; verticalCenterOffset: -378 + window.seatless }
                width: 64
                icon: "cross-mark"

                Listener { target: piles; method: "CloseMenu"; argument: true }
            }
            Label { id: shownName; active: false }
            ColumnGroup {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 20 - camera.area.y }
                width: parent.width
                spacing: 22

                RowGroup {
                    anchors.horizontalCenter: parent.horizontalCenter
                    active: viewer.seats[1].active
                    spacing: 14

                    PileViewerSeatChoice { shownPlayer: shownName.text; seat: viewer.seats[0] }
                    PileViewerSeatChoice { shownPlayer: shownName.text; seat: viewer.seats[1] }
                    PileViewerSeatChoice { shownPlayer: shownName.text; seat: viewer.seats[2] }
                    PileViewerSeatChoice { shownPlayer: shownName.text; seat: viewer.seats[3] }
                    PileViewerSeatChoice { shownPlayer: shownName.text; seat: viewer.seats[4] }
                }
                RowGroup {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 56

                    PileViewerTally { icon: "card-draw"; caption: "Deck"; label.linkedTo: "ViewPiles.playerDeck" }
                    PileViewerTally { id: villagers; icon: "farmer"; caption: "Villagers" }
                    PileViewerTally { id: wounds; icon: "health-normal"; caption: "Wounds" }
                    PileViewerTally { id: officers; icon: "laurel-crown"; caption: "Officers" }
                }
                RowGroup {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 26

                    PileViewerPileTab { id: discardTab; name: "Tab_Discard"; text: "Discard"; icon: "card-discard"; selected: discard.active; Listener { target: piles; method: "ViewDiscard" } }
                    PileViewerPileTab { id: victoryTab; name: "Tab_Victory"; text: "Victory"; icon: "laurels"; selected: victory.active; Listener { target: piles; method: "ViewVictory" } }
                    PileViewerPileTab { id: koTab; name: "Tab_KO"; text: "KO"; icon: "card-burn"; selected: ko.active; Listener { target: piles; method: "ViewKO" } }
                    PileViewerPileTab { id: escapeTab; name: "Tab_Escape"; text: "Escaped"; icon: "run"; selected: escaped.active; Listener { target: piles; method: "ViewEscape" } }
                }
            }
        }

        Rectangle { anchors { fill: scroller; margins: -2 } radius: Theme.radius; color: Theme.well }
        ScrollView {
            id: scroller
            x: frame.x + 14
            y: camera.area.y
            width: frame.width - 28
            height: camera.area.height

            ColumnGroup {
                id: grids
                width: parent.width

                PileGrid { id: discard; active: false; linkedTo: "MobileUIManager.discardGridLayout" }
                PileGrid { id: victory; active: false; linkedTo: "MobileUIManager.victoryGridLayout" }
                PileGrid { id: ko; active: false; linkedTo: "MobileUIManager.koGridLayout" }
                PileGrid { id: escaped; active: false; pitch: ko.pitch }
            }
        }
        Label { id: emptyText; anchors.centerIn: scroller; opacity: grids.height < 1 ? 1 : 0; text: "There are no cards in this pile."; color: Theme.muted }
    }
}
