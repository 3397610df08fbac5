import QtQuick
import Tessaran

// A sheet of an effect, in pixels about its centre. Everything on it is a function of `time`.
StageObject {
    property real time

    // 0 until `from`, rising evenly to 1 at `to`.
    function span(from, to) { return Math.min(1, Math.max(0, (time - from) / (to - from))) }
    function gathering(from, to) { return Math.pow(span(from, to), 2.5) }
    function settling(from, to) { return 1 - Math.pow(1 - span(from, to), 3) }
    // Up to 1 and back to 0.
    function pulse(from, to) { return Math.sin(Math.PI * span(from, to)) }
    // 1 in between, with a short fade at either end.
    function during(from, to) { return span(from, from + 0.1) - span(to - 0.2, to) }
    // A shudder that starts at full strength and dies away.
    function shudder(from, seconds) { return time < from ? 0 : Math.cos((time - from) * 55) * (1 - span(from, from + seconds)) }
}
