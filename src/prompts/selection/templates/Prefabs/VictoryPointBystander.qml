import QtQuick
import Tessaran

// The points for rescued villagers, which rise from where they lay and fade.
StageObject {
    id: marker
    name: "VictoryPointBystander"
    width: 200
    height: 120

    Label { id: points; anchors.fill: parent; text: "+1"; titled: true; centered: true; outlined: true; fontSize: 96; color: Theme.goldLight }

    ParallelAnimation {
        running: true
        onFinished: marker.Destroy()

        NumberAnimation { target: points; property: "scale"; from: 0.6; to: 1.4; duration: 1200; easing.type: Easing.OutCubic }
        NumberAnimation { target: points; property: "opacity"; to: 0; duration: 1200; easing.type: Easing.InQuart }
    }
}
