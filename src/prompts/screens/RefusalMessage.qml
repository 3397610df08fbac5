import QtQuick
import Tessaran

// Why an action or an answer was refused. It takes no pointer, so the player can try again at once.
BoardArea {
    name: "GameBoardMessages"

    States { id: places; fromChildren: true }
    BadActionMessage { machine: places }

    Page {
        name: "Prompt"
        property var stateVariables: [reasonSlot]

        StateVariable { id: reasonSlot; Listener { target: reason; method: "SetText" } }
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: reason.width + 130
            height: Math.max(68, reason.height + 24)
            topColor: Theme.attack
            bottomColor: Qt.darker(Theme.attack, 1.7)
            edge: Theme.bad

            Glyph { x: 24; anchors.verticalCenter: parent.verticalCenter; width: 42; icon: "hazard-sign"; color: Theme.paper }
            Label { id: reason; name: "reasonText"; x: 88; anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, 900); bold: true; fontSize: 28; rich: true }
        }
    }
}
