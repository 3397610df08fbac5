import QtQuick
import Tessaran

// The "+N" that pops up at a player's name.
SceneObject {
    id: points

    // The name panels, by seat.
    property alias seats: shower.avatarPositions

    PlayerNameVictoryPoints { id: shower; vpAnimation: display; amountText: amount }
    SceneObject {
        id: display
        active: false
        width: 90
        height: 56

        ClipPlayer {
            Clip {
                Track { target: amount; property: "scale"; keys: [[0, 0.3], [0.15, 1.4], [0.3, 1]] }
                Track { target: amount; property: "opacity"; keys: [[1.5, 1], [2, 0]] }
            }
        }
        Label { id: amount; anchors.fill: parent; centered: true; bold: true; outlined: true; fontSize: Theme.heading; color: Theme.goldLight }
    }
}
