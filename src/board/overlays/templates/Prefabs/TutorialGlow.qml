import QtQuick
import Tessaran

CardDisplay {
    id: glow

    // The tutorial shows it 1.8 times this size, at which it lies around the card's edge.
    Repeater {
        model: 4

        Rectangle {
            required property int index

            anchors.centerIn: parent
            width: 116 + 6 * index
            height: 162 + 6 * index
            radius: 8 + 3 * index
            color: "transparent"
            border { width: 3; color: Theme.good }
            opacity: 1 / (1 + index * index)
        }
    }
    SequentialAnimation on opacity {
        running: glow.live
        loops: Animation.Infinite

        NumberAnimation { to: 0.5; duration: 500; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
    }
}
