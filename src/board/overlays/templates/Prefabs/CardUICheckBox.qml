import QtQuick
import Tessaran

CardDisplay {
    States { fromChildren: true; initial: "normal" }
    SceneObject {
        name: "normal"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; radius: 10; color: "#3062d486"; border { width: 5; color: Theme.good } }
        Plate { anchors.centerIn: tick; width: 92; height: 92; radius: 46; topColor: Theme.strength; edge: Theme.paper }
        Glyph { id: tick; icon: "check-mark"; color: "white"; width: 60; anchors.horizontalCenter: parent.horizontalCenter; y: 80 }
    }
}
