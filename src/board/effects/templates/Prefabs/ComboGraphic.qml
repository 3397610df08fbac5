import QtQuick
import Tessaran

// The word that pops up on the last card of a combination.
SceneObject {
    id: graphic
    name: "ComboGraphic"
    anchors.centerIn: parent

    ClipPlayer {
        autoPlay: true

        Clip {
            Track { property: "scale"; keys: [[0, 0.2], [0.18, 1.25], [0.3, 1]] }
            Track { property: "opacity"; keys: [[0.9, 1], [1.2, 0]] }
        }
        Listener { target: graphic; method: "Destroy" }
    }
    Plate { anchors { fill: word; margins: -14 } topColor: Theme.strength; edge: Theme.goldLight; rotation: -8 }
    Label { id: word; anchors.centerIn: parent; text: "COMBO!"; titled: true; outlined: true; fontSize: 50; rotation: -8 }
}
