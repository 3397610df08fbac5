import QtQuick
import Tessaran

// Dims the whole match and keeps the pointer from it during a wait.
ScreenLayer {
    property alias text: caption.text

    order: 90

    Dimmer {
        Spinner { id: spinner; anchors.centerIn: parent }
        Heading {
            id: caption
            anchors { horizontalCenter: parent.horizontalCenter; top: spinner.bottom; topMargin: Theme.gap }
        }
    }
}
