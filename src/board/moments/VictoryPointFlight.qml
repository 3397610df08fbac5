import QtQuick
import Tessaran

// Points won swell in the middle of the board and rise to the seats. Feed it by a state's variables.
SceneObject {
    readonly property alias animation: flight

    VictoryPointAnimation { id: flight; victoryPointsText: amount }
    ClipPlayer {
        autoPlay: true

        Clip {
            Track { target: amount; property: "scale"; keys: [[0, 0.2], [0.2, 1.2], [0.5, 1], [0.9, 0.3]] }
            Track { target: amount; property: "y"; keys: [[0.5, 420], [0.9, 0, "easeIn"]] }
            Cue { time: 0.85; Listener { target: flight; method: "AnimationEvent"; argument: 0 } }
            Cue { time: 0.9; Listener { target: flight; method: "VictoryPointToPlayer" } }
        }
    }
    Heading { id: amount; anchors.horizontalCenter: parent.horizontalCenter; outlined: true; fontSize: 120 }
}
