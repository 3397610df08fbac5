import QtQuick
import Tessaran

// Lies on the selected card, and takes its size.
StageObject {
    id: panel
    name: "CardSelectionButton"

    CardSelection { id: selection; machine: looks }
    States {
        id: looks
        stateList: [State { sName: "selection"; goState: [frame, raised] }, State { sName: "Off" }]
    }

    SceneObject {
        id: frame
        anchors { fill: parent; margins: -5 }

        Rectangle { anchors { fill: parent; margins: -4 } radius: 19; color: "transparent"; border { width: 5; color: "#70fff4d0" } }
        Rectangle { anchors.fill: parent; radius: 15; color: "transparent"; border { width: 6; color: "#fff4d0" } }
    }

    // Above the neighbouring cards, and clear of the card's middle, where a second click deselects it.
    StageObject {
        id: raised
        width: panel.width
        height: panel.height
        localPosition: Qt.vector3d(0, 0.05, 0)

        Button {
            name: "Button_Offer"
            active: selection.offer !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            y: selection.inFan ? -height - 6 : parent.height - height * 0.55
            width: selection.inFan ? 150 : 204
            height: selection.inFan ? 52 : 62
            fontSize: selection.inFan ? 26 : 32
            primary: true
            text: selection.offer

            Listener { event: "onClick"; target: selection; method: "TakeOffer" }
        }
    }
}
