import QtQuick
import Tessaran

// One entry of the news: its picture, when there is one, above its words.
Button {
    id: page

    readonly property alias title: header.text

    linkedTo: "ButtonManager_News.buttons"
    anchors.fill: parent

    NewsContent { id: content; states: looks; image: picture; maintenanceBlock: notice; maintenanceTime: time }
    Listener { target: content; method: "_OpenNewsItem" }
    States {
        id: looks
        initial: "ShowText"
        stateList: [
            State { sName: "loading"; goState: [spinner, header, description] },
            State { sName: "ShowText"; goState: [emblem, header, description] },
            State { sName: "ShowImage"; goState: [picture, header, description] }
        ]
    }

    Rectangle { anchors.fill: picture; radius: 8; color: Theme.well }
    Spinner { id: spinner; anchors.centerIn: picture }
    Icon { id: emblem; anchors.centerIn: picture; width: 220; icon: notice.active ? "hazard-sign" : "newspaper"; color: Theme.line }
    Picture { id: picture; name: "Image_News"; anchors { fill: parent; margins: 12; bottomMargin: 170 } fit: "cover"; radius: 8 }
    SceneObject {
        id: notice
        active: false
        anchors { left: picture.left; right: picture.right; top: picture.top }
        height: 64

        Rectangle { anchors.fill: parent; radius: 8; color: Theme.attack }
        Heading { x: 20; anchors.verticalCenter: parent.verticalCenter; text: "Maintenance"; color: Theme.paper; fontSize: 28 }
        Label { id: time; anchors { fill: parent; leftMargin: 270; rightMargin: 20 } align: Text.AlignRight; valign: Text.AlignVCenter; bold: true; maxLines: 1 }
    }
    Heading { id: header; name: "Text_Header"; x: 30; y: page.height - 156; width: page.width - 130; maxLines: 1; fit: true }
    Label { id: description; name: "Text_Description"; x: 30; y: page.height - 102; width: header.width; fontSize: 24; maxLines: 2 }
    Glyph { x: page.width - 74; y: page.height - 108; width: 44; icon: "play-button"; visible: page.title.toUpperCase() !== "MAINTENANCE" }
}
