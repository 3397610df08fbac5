import QtQuick
import Tessaran

StageObject {
    name: "DestroyedCitySpace"

    StageObject {
        localPosition: Qt.vector3d(0, -0.1, 0)
        width: 240
        height: 338

        Plate { anchors.fill: parent; topColor: "#140a0a"; bottomColor: "#4a1a10"; edge: "#7a3320"; shadow: false }
        Glyph { anchors { centerIn: parent; verticalCenterOffset: -26 } width: 170; icon: "broken-wall"; color: "#d9733f" }
        Heading { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 } text: "Destroyed"; color: Theme.bad; fontSize: 30 }
    }
}
