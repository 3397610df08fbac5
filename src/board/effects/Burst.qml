import QtQuick
import Tessaran

// Particles on an EffectLayer, from its time `at`. They are born in their area, centred on (cx, cy).
Particles {
    property real at
    property real cx
    property real cy

    x: cx - width / 2
    y: cy - height / 2
    autoPlay: false
    time: parent.time - at
}
