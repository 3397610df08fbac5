import QtQuick
import Tessaran

// What choosing cards adds to a match: the two strips, the markers of the city's spaces and the hint for dragging.
ScreenLayer {
    name: "SelectionPanels"
    order: 24

    BoardArea {
        name: "SelectFromLocation"
        opacity: MatchLayout.peeking ? 0 : 1

        SelectFromLocation { machine: strips; selectFromHand: hand; selectFromPlayed: played }
        States {
            id: strips
            stateList: [
                State { sName: "HAND"; goState: handStrip },
                State { sName: "PLAYED"; goState: playedStrip },
                State { sName: "DISCARD" },
                State { sName: "VICTORY" }
            ]
        }

        CardStripView {
            id: handStrip
            name: "HandStrip"
            fromTheRight: true
            shrink: hand.shrink
            emptyText: "Your hand is empty."

            SelectFromHand {
                id: hand
                cardCell: handStrip.cell
                row: handStrip.row
                cardScale: handStrip.cardScale
                minMaxPos: handStrip.minMaxPos
                scrollRect: handStrip.scroller
            }
        }
        CardStripView {
            id: playedStrip
            name: "PlayedStrip"
            shrink: played.shrink
            emptyText: "You have played no cards this turn."

            SelectFromPlayed {
                id: played
                cardCell: playedStrip.cell
                row: playedStrip.row
                cardScale: playedStrip.cardScale
                minMaxPos: playedStrip.minMaxPos
            }
        }
    }

    SlotSelection {
        linkedTo: "Gameboard.citySlotSelection"
        markers: [space0, space1, space2, space3, space4]
    }
    CitySlotMarker { id: space0; name: "CitySlot 0" }
    CitySlotMarker { id: space1; name: "CitySlot 1" }
    CitySlotMarker { id: space2; name: "CitySlot 2" }
    CitySlotMarker { id: space3; name: "CitySlot 3" }
    CitySlotMarker { id: space4; name: "CitySlot 4" }

    BoardArea {
        name: "DragHelp"

        DragHelp { machine: help }
        States { id: help; stateList: State { sName: "On"; goState: hint; stateVariables: words } }
        StateVariable { id: words; Listener { target: hintText; method: "SetText" } }

        SceneObject {
            id: hint
            active: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 620
            width: hintText.width + 60
            height: 64

            Plate { anchors.fill: parent }
            Label { id: hintText; anchors.centerIn: parent }
        }
    }
}
