import QtQuick
import Tessaran

// One swell of light on an EffectLayer.
Burst {
    property real size: 420

    count: 1
    speed: 0
    variety: 0
    life: 0.3
    startSize: size
    endSize: size * 1.4
}
