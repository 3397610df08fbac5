import QtQuick
import Tessaran

// Offers a city space, with or without a villain in it, as the answer to a prompt.
StageObject {
    id: marker

    active: false
    inWorld: true
    pickable: true
    width: 236
    height: 334

    CardGestures { id: gestures; linkedTo: "Gameboard.citySlotSelections" }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Qt.alpha(Theme.good, gestures.hovered ? 0.35 : 0.18)
        border { width: 7; color: Theme.good }
    }
    Glyph { anchors.centerIn: parent; width: 110; icon: "position-marker"; color: Theme.paper }
}
