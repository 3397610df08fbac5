import QtQuick
import Tessaran

Burst {
    property var effectRig

    cx: effectRig.side * 215
    cy: 5
    color: "#ffc850"
    endColor: "#d82a08"
    count: 60
    duration: 0.25
    life: 0.45
    direction: -90 * effectRig.side
    spread: 36
    speed: 900
    drag: 1.5
    startSize: 50
    endSize: 190
}
