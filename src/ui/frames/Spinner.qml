import QtQuick
import Tessaran

// Shows that something is being waited for. It turns only while it is live.
SceneObject {
    id: spinner

    width: 88
    height: width
    RotationAnimation on rotation { from: 0; to: 360; duration: 1400; loops: Animation.Infinite; running: spinner.live }

    Repeater {
        model: 8

        Rectangle {
            required property int index

            x: (spinner.width - width) / 2 * (1 + Math.cos(index * Math.PI / 4))
            y: (spinner.height - height) / 2 * (1 + Math.sin(index * Math.PI / 4))
            width: spinner.width / 6
            height: width
            radius: width / 2
            color: Theme.gold
            opacity: (index + 1) / 8
        }
    }
}
