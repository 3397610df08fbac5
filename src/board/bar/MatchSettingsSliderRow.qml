import QtQuick
import Tessaran

RowGroup {
    property alias caption: caption.text
    readonly property alias slider: slider

    Label { id: caption; width: 300; height: slider.height; valign: Text.AlignVCenter }
    Slider { id: slider; width: 420 }
}
