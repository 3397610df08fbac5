import QtQuick
import Tessaran

// The frame of the screens around signing in: the game's name over a line of status. The rest goes below the status.
MenuScreen {
    id: screen

    property alias status: status.text
    property alias detail: detail.text
    // The top edge of the free space below the texts.
    readonly property real below: detail.y + (detail.text ? detail.height + 36 : 10)

    backdrop: "Menu"
    hasHeader: false

    // Keeps the texts clear of the skyline.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.35; color: "transparent" }
            GradientStop { position: 0.65; color: Theme.dimmer }
        }
    }
    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 20 }
        width: 900
        height: 350
        source: "Logos/Core"
    }
    Heading {
        id: status
        name: "Text_Status"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: 110 }
        fontSize: 40
    }
    Label {
        id: detail
        anchors { horizontalCenter: parent.horizontalCenter; top: status.bottom; topMargin: 16 }
        width: 1400
        centered: true
    }
}
