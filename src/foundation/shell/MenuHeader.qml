import QtQuick
import Tessaran

SceneObject {
    name: "Header"
    width: parent.width
    height: Theme.headerHeight

    BackButton { id: navigation; menuName: title; menuDescription: description; backButton: back }

    Button {
        id: back
        name: "Button_Back"
        x: Theme.margin
        // The margin of the sides, which also keeps the title clear of a debug build's frame-rate band.
        y: Theme.margin
        width: 96
        icon: "return-arrow"

        Listener { target: navigation; method: "BackButtonPressed"; argument: false }
    }
    Column {
        anchors { left: back.right; leftMargin: 28; verticalCenter: back.verticalCenter }
        width: parent.width - 860

        Heading { id: title; name: "Text_MenuName"; width: parent.width; fontSize: Theme.title; maxLines: 1 }
        Label {
            id: description
            name: "Text_MenuDescription"
            width: parent.width
            height: text ? implicitHeight : 0
            fontSize: 22
            color: Theme.muted
            maxLines: 1
        }
    }
}
