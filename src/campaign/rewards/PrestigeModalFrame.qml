import QtQuick
import Tessaran

Picture {
    property string caption
    readonly property Picture image: this
    width: 220
    height: 220
    Label { anchors { top: parent.bottom; topMargin: 12; horizontalCenter: parent.horizontalCenter } width: 260; centered: true; text: parent.caption; fontSize: 24 }
}
