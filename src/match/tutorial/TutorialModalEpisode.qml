import QtQuick
import Tessaran

SceneObject {
    id: episode

    required property int number
    property alias text: play.text
    property alias subtitle: about.text
    property alias check: mark

    width: parent.width
    height: 120

    Button {
        id: play
        name: "Button_Tutorial" + episode.number
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 72
        fontSize: 26

        Listener { call: "TutorialManager.PlayTutorial"; argument: episode.number }
    }
    Label { id: about; anchors { left: parent.left; right: mark.left; top: play.bottom; topMargin: 6 } color: Theme.muted; fontSize: Theme.small; maxLines: 1; fit: true }
    SceneObject {
        id: mark
        name: "Check_Tutorial" + episode.number
        anchors { right: parent.right; verticalCenter: about.verticalCenter }
        width: 34
        height: 34
        active: false

        Glyph { anchors.fill: parent; icon: "check-mark"; color: Theme.good }
    }
}
