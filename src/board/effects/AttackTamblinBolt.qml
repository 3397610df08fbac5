import QtQuick
import Tessaran

Prop {
    property real at

    source: "Icons/lightning-branches"
    color: "#bfe0ff"
    additive: true
    width: 400
    opacity: parent.pulse(at, at + 0.36) * (0.7 + 0.3 * Math.sin(parent.time * 90))
}
