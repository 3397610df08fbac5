import QtQuick
import Tessaran

CardDisplay {
    States { fromChildren: true; initial: "normal" }
    CardBadge { name: "normal"; labelName: "schemeTwist"; icon: "vortex"; color: Theme.magic; x: -12; y: 232 }
    CardNote { name: "message"; y: 45; text: "Each twist advances the scheme." }
}
