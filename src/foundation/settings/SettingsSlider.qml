import QtQuick
import Tessaran

SceneObject {
    property alias caption: caption.text
    readonly property alias slider: slider
    readonly property alias figure: figure

    width: parent.width
    height: 92

    Label { id: caption }
    Label { id: figure; anchors.right: parent.right; bold: true; color: Theme.gold }
    Slider { id: slider; anchors.bottom: parent.bottom; width: parent.width }
}
