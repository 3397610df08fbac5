import QtQuick
import Tessaran

// A star that is "on" or "off", and a caption for its threshold.
SceneObject {
    id: star

    readonly property alias look: look
    readonly property alias threshold: caption
    readonly property alias lit: lit
    property real captionGap: 0

    width: 48
    height: width

    States { id: look; stateList: [State { sName: "on"; goState: [lit] }, State { sName: "off" }] }

    Glyph { anchors { fill: parent; margins: -2 } icon: "round-star"; color: Theme.well }
    Glyph { anchors.fill: parent; icon: "round-star"; color: Theme.line }
    Picture { id: lit; anchors.fill: parent; active: false; source: "Campaign/Image_Star_Complete"; scale: 1.2 }
    Label {
        id: caption

        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: star.captionGap }
        fontSize: 22
        color: Theme.muted
    }
}
