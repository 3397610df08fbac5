import QtQuick
import Tessaran

SceneObject {
    property alias caption: kindText.text
    anchors.fill: parent
    Label { id: kindText; anchors.centerIn: parent; text: parent.name; color: Theme.muted; fontSize: 24 }
}
