import QtQuick
import Tessaran

// A picture on an EffectLayer, centred on (cx, cy).
Picture {
    property real cx
    property real cy

    x: cx - width / 2
    y: cy - height / 2
    width: 260
    height: width
}
