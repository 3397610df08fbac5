import QtQuick
import Tessaran

// Asks which label goes with which card: those that the prompt lays out or, with `hq`, the heroes of the HQ.
QuestionPage {
    id: page

    // The answer is built from these words, letter case and all.
    property var labels: []
    property bool hq: false

    // The plates float above the table, those of the HQ in line with its slots as the camera sees them.
    function placeOf(i) {
        return hq ? Qt.vector3d((5.4 - 2.9 * i) * 6.55 / 14.5, 8.45, -0.5) : Qt.vector3d(2.5 * (i - (labels.length - 1) / 2), 8.45, -1.85)
    }

    stateVariables: [textSlot, cardSlot, confirmSlot]
    shade: hq ? 0 : 1
    panel {
        y: hq ? 680 : 84
        height: 236
        hint: hq ? "Drag each name under the hero that player gets." : "Drag each label under the card it applies to."
    }

    TableLights { active: page.hq; hq: true }
    SceneObject {
        name: "SelectionController"

        SelectionController {
            id: controller
            playerDeck: !page.hq
            hq: page.hq
            reverseMoveDirection: page.hq
            moveDist: page.hq ? 0.7 : 1.25
            cardSelection: mark
        }
        OnOff { Listener { event: "onEnable"; target: controller; method: "AnimateSelectionObjects" } }
        Repeater {
            model: page.labels.map((label, i) => ({ label: label, place: page.placeOf(i), zoom: page.hq ? 0.6 : 1 }))

            OrderingPlate {
                required property var modelData

                label: modelData.label
                localPosition: modelData.place
                zoom: modelData.zoom
            }
        }
    }
    StageObject {
        id: mark
        name: "CardSelection"
        active: false
        inWorld: true
        width: 212
        height: 295

        Rectangle { anchors.fill: parent; radius: 15; color: "transparent"; border { width: 6; color: Theme.goldLight } }
    }
    Button {
        id: confirm
        name: "Done"
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.hq ? 940 : 890
        width: 300
        text: "Confirm"
        primary: true

        FlagSlot { id: confirmSlot; subject: confirm }
        Listener { target: controller; method: "SendCardsForPrompt" }
    }
}
