import QtQuick
import Tessaran

// One swell of light on an EffectLayer.
Burst {
    count: 1
    speed: 0
    variety: 0
    life: 0.3
    startSize: 420
    endSize: startSize * 1.4
}
