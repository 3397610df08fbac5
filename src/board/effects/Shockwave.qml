import QtQuick
import Tessaran

// A ring that spreads over an EffectLayer from its time `at`.
Item {
    id: wave

    property real at
    property real life: 0.42
    // Its final radius.
    property real reach: 260
    property color color: "white"
    readonly property real spread: parent.settling(at, at + life)

    visible: spread > 0 && spread < 1
    scale: (0.25 + 0.75 * spread) * reach / 200
    opacity: 1 - parent.span(at, at + life)

    Rectangle { anchors.centerIn: parent; width: 400; height: 400; radius: 200; color: "transparent"; border { width: 9; color: wave.color } }
}
