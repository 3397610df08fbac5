import QtQuick
import Tessaran

// The hold-to-end-turn button, with the turn's clock on it.
SceneObject {
    id: control

    // The player on turn, when that is someone else.
    property string waitingFor

    height: 104

    EndTurnButton { id: endTurn; machine: phases; timer: hold; myButton: button }
    Button {
        id: button
        name: "Button_EndTurn"
        linkedTo: "Gameboard.endTurnButton, GameTutorial.endTurnButton"
        anchors.fill: parent
        primary: control.waitingFor === ""
        // The clock stays readable while the button is out of use.
        opacity: interactable || !primary ? 1 : 0.7
        interactable: false
        // Most prompts last a frame or two, which would make it flicker.
        Behavior on opacity { NumberAnimation { duration: Theme.ease; easing.type: Easing.InQuad } }

        component Caption: Heading {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10; topMargin: 8 }
            height: 44
            color: button.ink
            fontSize: 30
            centered: true
            fit: true
            maxLines: 1
        }

        EndTurnInput {}
        States {
            id: phases
            initial: "gametimer"
            stateList: [
                State { sName: "gametimer"; goState: [idle] },
                State { sName: "playerholding"; goState: [holding] },
                State { sName: "ending"; goState: [ending] }
            ]
        }
        Caption { id: idle; text: control.waitingFor || "End Turn"; titled: control.waitingFor === ""; bold: true }
        Caption { id: ending; text: "Ending..." }
        SceneObject {
            id: holding
            anchors.fill: parent

            Picture { id: progress; anchors { fill: parent; margins: 3 } solid: true; color: "#b0fff6dc"; radius: 12; fill: 0 }
            Caption { text: "Keep holding" }
            Timer {
                id: hold
                timeLimit: 0.45
                bReset: true

                Listener { event: "percentFinished"; target: progress; method: "fill" }
                Listener { event: "onTimesUp"; target: endTurn; method: "TimesUp" }
            }
        }
        RowGroup {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            height: 38
            spacing: 14

            Label { anchors.verticalCenter: parent.verticalCenter; text: button.primary ? "hold" : "is playing"; color: button.ink; fontSize: Theme.small }
            Label { linkedTo: "Gameboard.timerTxt"; anchors.verticalCenter: parent.verticalCenter; color: button.ink; bold: true; fontSize: 30 }
        }
    }
}
