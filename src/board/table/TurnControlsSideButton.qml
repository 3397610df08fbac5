import QtQuick
import Tessaran

Button {
    anchors.fill: parent
    fontSize: 26
    Behavior on opacity { NumberAnimation { duration: Theme.ease; easing.type: Easing.InQuad } }
}
