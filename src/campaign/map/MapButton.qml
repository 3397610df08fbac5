import QtQuick
import Tessaran

// A place on the map: a mastermind's world, the stage boss or a hero's leg. "unlocked" shows its stars; "locked" shows
// the locked twin, which says why.
SceneObject {
    id: place

    property string picture
    property string title
    property int size: 200
    readonly property alias open: open
    readonly property alias locked: locked
    readonly property alias portraitImage: portrait
    readonly property alias lockedImage: lockedPortrait

    width: size
    height: size + 70

    States {
        stateList: [
            State { sName: "locked"; goState: [locked] },
            State { sName: "unlocked"; goState: [open] }
        ]
    }
    Button {
        id: open

        name: "Open_" + place.name
        width: place.size
        height: place.size
        bare: true

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.well; border { width: 5; color: Theme.gold } }
        Picture { id: portrait; name: "Portrait"; anchors { fill: parent; margins: 8 } radius: width / 2; fit: "cover"; source: place.picture }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -26 }
            width: 130
            height: 44
            radius: 22
            color: Theme.panelBottom
            border { width: 2; color: Theme.edge }

            Picture { name: "Image_Star"; x: 10; anchors.verticalCenter: parent.verticalCenter; width: 30; height: 30; source: "Campaign/Image_Star_Incomplete" }
            Label { name: "Text_Star_Progress"; x: 46; anchors.verticalCenter: parent.verticalCenter; fontSize: 22; text: "0/18" }
        }
    }
    Button {
        id: locked

        name: "Locked_" + place.name
        width: place.size
        height: place.size
        bare: true

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.well; border { width: 5; color: Theme.line } }
        Picture { id: lockedPortrait; name: "LockedPortrait"; anchors { fill: parent; margins: 8 } radius: width / 2; fit: "cover"; source: place.picture; opacity: 0.35 }
        Glyph { anchors.centerIn: parent; width: 80; icon: "padlock"; color: Theme.paper }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: place.size + 60
        centered: true
        titled: true
        outlined: true
        fontSize: 22
        text: place.title
    }
}
