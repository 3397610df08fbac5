import QtQuick
import Tessaran

CardDisplay {
    id: display

    States { fromChildren: true; initial: "normal" }
    CardBadge { name: "normal"; labelName: "schemeTwist"; icon: "vortex"; color: Theme.magic; x: -12; y: display.counterY }
    CardNote { name: "message"; y: 45; text: "Each twist advances the scheme." }
}
