import QtQuick
import Tessaran

Page {
    id: panel

    property string title
    property int seats
    readonly property int waiting: one.active ? 1 : two.active ? 2 : three.active ? 3 : four.active ? 4 : five.active ? 5 : 0
    readonly property alias counts: counts

    Heading { y: 36; width: parent.width; text: panel.title; fontSize: 56; centered: true }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140
        spacing: 36

        Repeater {
            model: panel.seats

            Rectangle {
                required property int index
                readonly property bool taken: index < panel.waiting

                width: 170
                height: width
                radius: width / 2
                color: taken ? Theme.line : Theme.well
                border { width: 4; color: taken ? Theme.gold : Theme.line }

                Glyph { anchors.centerIn: parent; width: 104; icon: parent.taken ? "visored-helm" : "hourglass"; color: parent.taken ? Theme.gold : Theme.line }
            }
        }
    }
    SceneObject {
        y: 340
        width: parent.width

        States { id: counts; fromChildren: true }
        Label { id: one; name: "1"; width: parent.width; centered: true; text: "Only you so far" }
        Label { id: two; name: "2"; width: parent.width; centered: true; text: "2 players are ready" }
        Label { id: three; name: "3"; width: parent.width; centered: true; text: "3 players are ready" }
        Label { id: four; name: "4"; width: parent.width; centered: true; text: "4 players are ready" }
        Label { id: five; name: "5"; width: parent.width; centered: true; text: "5 players are ready" }
    }
}
