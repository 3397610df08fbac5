import QtQuick
import Tessaran

// Tells the local player that their turn has come, and fades away.
SceneObject {
    States { linkedTo: "GameState.playerNameStates"; initial: "avatars"; stateList: [State { sName: "your turn"; goState: [banner] }, State { sName: "avatars" }] }
    SceneObject {
        id: banner
        anchors.centerIn: parent
        width: 760
        height: 104

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.25; color: "#e60f1220" }
                GradientStop { position: 0.75; color: "#e60f1220" }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Heading { anchors.fill: parent; text: "Your Turn"; color: Theme.goldLight; centered: true; fontSize: 60 }
        ClipPlayer {
            autoPlay: true

            Clip {
                Track { property: "opacity"; keys: [[0, 0], [0.2, 1], [2, 1, "linear"], [2.5, 0]] }
                Track { property: "scale"; keys: [[0, 1.3], [0.25, 1, "easeOut"]] }
            }
            Listener { event: "onFinished"; call: "Gameboard.CloseYourTurn" }
        }
    }
}
