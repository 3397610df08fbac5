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
        EndTurnControlCaption { color: button.ink; id: idle; text: control.waitingFor || "End Turn"; titled: control.waitingFor === ""; bold: true }
        EndTurnControlCaption { color: button.ink; id: ending; text: "Ending..." }
        SceneObject {
            id: holding
            anchors.fill: parent

            Picture { id: progress; anchors { fill: parent; margins: 3 } solid: true; color: "#b0fff6dc"; radius: 12; fill: 0 }
            EndTurnControlCaption { color: button.ink; text: "Keep holding" }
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
