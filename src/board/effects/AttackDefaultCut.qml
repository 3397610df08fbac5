import QtQuick
import Tessaran

Item {
    id: cut

    property real at
    readonly property real swing: parent.settling(at, at + 0.25)

    opacity: parent.during(at - 0.05, at + 0.6)

    Rectangle { x: -230; y: -9; width: 460 * cut.swing; height: 18; radius: 9; color: "#c0ff4030" }
    Rectangle { x: -220; y: -3; width: 440 * cut.swing; height: 6; radius: 3; color: "white" }
    Prop { source: "Effects/broadsword"; cx: -230 + 460 * cut.swing; cy: 90; rotation: -95 + 70 * cut.swing; opacity: 1 - Math.pow(cut.swing, 12) }
}
