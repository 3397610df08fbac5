import QtQuick
import Tessaran

Row {
    property alias picture: image.source
    property alias text: words.text
    spacing: 24
    Picture { id: image; width: 80; height: 80 }
    Label { id: words; anchors.verticalCenter: parent.verticalCenter; width: 760 }
}
