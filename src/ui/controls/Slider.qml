import QtQuick
import Tessaran

SliderBase {
    id: slider

    implicitWidth: 360
    implicitHeight: 48
    inset: handle.width / 2
    opacity: interactable ? 1 : 0.45

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 14
        radius: 7
        color: Theme.well
        border { width: 1; color: Theme.line }

        Rectangle { width: handle.x + handle.width / 2; height: parent.height; radius: 7; color: Theme.goldDark }
    }
    Plate {
        id: handle
        anchors.verticalCenter: parent.verticalCenter
        x: slider.fraction * (slider.width - width)
        width: 36
        height: width
        radius: width / 2
        topColor: slider.hovered || slider.pressed ? Theme.paper : Theme.goldLight
        bottomColor: Theme.gold
        shadow: false
    }
}
