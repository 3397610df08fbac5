import QtQuick
import Tessaran

Label {
    anchors { fill: parent; leftMargin: 76; rightMargin: 12 }
    rich: true
    centered: true
    fontSize: 28
}
