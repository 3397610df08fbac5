import QtQuick
import Tessaran

SceneObject {
    id: area

    property alias place: follower.place
    property bool lit: false

    TableArea { id: follower }
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: area.lit ? "transparent" : Qt.alpha(Theme.well, 0.6)
        border { width: area.lit ? 5 : 0; color: Theme.goldLight }
    }
}
