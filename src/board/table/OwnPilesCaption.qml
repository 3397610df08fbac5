import QtQuick
import Tessaran

Heading {
    anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 16 }
    fontSize: 28
}
