import QtQuick
import Tessaran

// An effect that needs no card: it plays for `seconds` and destroys itself.
EffectLayer {
    id: effect

    property real seconds: 1

    time: player.time

    ClipPlayer {
        id: player
        autoPlay: true

        Clip { duration: effect.seconds }
        Listener { target: effect; method: "Destroy" }
    }
}
