import QtQuick
import Tessaran

// A moment of a rig's clip at which the card's animation is told, with `number` if one is given.
Cue {
    id: cue

    required property var rig
    property var number

    Listener { onFired: cue.number === undefined ? cue.rig.relay.FindEventRecievers() : cue.rig.relay.FindEventRecieversInt(cue.number) }
}
