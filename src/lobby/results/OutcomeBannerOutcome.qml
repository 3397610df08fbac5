import QtQuick
import Tessaran

SceneObject {
    id: outcome

    property string title
    property string icon
    property color tone

    width: parent.width
    height: 124
    active: false
    opacity: active ? 1 : 0
    scale: active ? 1 : 1.6

    Behavior on opacity { NumberAnimation { duration: 300 } }
    Behavior on scale { NumberAnimation { duration: 450; easing.type: Easing.OutBack } }

    Row {
        anchors.centerIn: parent
        spacing: 36

        Glyph { anchors.verticalCenter: parent.verticalCenter; width: 96; icon: outcome.icon; color: outcome.tone }
        Heading { text: outcome.title; fontSize: 100; color: outcome.tone; outlined: true }
        Glyph { anchors.verticalCenter: parent.verticalCenter; width: 96; icon: outcome.icon; color: outcome.tone }
    }
}
