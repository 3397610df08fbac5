import QtQuick
import Tessaran

Heading {
    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10; topMargin: 8 }
    height: 44
    fontSize: 30
    centered: true
    fit: true
    maxLines: 1
}
