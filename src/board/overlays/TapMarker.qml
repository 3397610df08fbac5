import QtQuick
import Tessaran

// A finger that keeps tapping. The tutorial shows it 1.8 times this size.
CardDisplay {
    id: marker

    property real beat

    NumberAnimation on beat { running: marker.live; from: 0; to: 1; duration: 1000; loops: Animation.Infinite }

    Rectangle {
        anchors.centerIn: parent
        width: 70
        height: 70
        radius: 35
        color: "transparent"
        border { width: 4; color: Theme.goldLight }
        scale: 0.2 + marker.beat
        opacity: 1 - marker.beat
    }
    Item {
        x: 100 + 7 * Math.sin(marker.beat * Math.PI)
        y: 141 + 7 * Math.sin(marker.beat * Math.PI)

        Glyph { icon: "pointing"; width: 58; x: 1; y: 2; rotation: 180; color: Theme.well }
        Glyph { icon: "pointing"; width: 56; rotation: 180; color: "white" }
    }
}
