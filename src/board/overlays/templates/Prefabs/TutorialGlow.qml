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
            width: 114 + 4 * index
            height: 160 + 4 * index
            radius: 7 + 2 * index
            color: "transparent"
            border { width: 2; color: Theme.goldLight }
            opacity: 1 / (1 + index * index)
        }
    }
    SequentialAnimation on opacity {
        running: glow.live
        loops: Animation.Infinite

        NumberAnimation { to: 0.35; duration: 500; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
    }
}
