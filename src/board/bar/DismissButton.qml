import QtQuick
import Tessaran

// The cross in the corner of a window.
RoundButton {
    id: button

    width: 64

    Repeater {
        model: [45, -45]

        Rectangle {
            required property int modelData

            anchors.centerIn: parent
            width: 34
            height: 6
            radius: 3
            rotation: modelData
            antialiasing: true
            color: button.hovered ? Theme.goldLight : Theme.gold
        }
    }
}
