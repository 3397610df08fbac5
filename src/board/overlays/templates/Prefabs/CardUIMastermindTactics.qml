import QtQuick
import Tessaran

CardDisplay {
    id: display

    States { fromChildren: true; initial: "normal" }
    CardBadge { name: "normal"; labelName: "tactics"; icon: "crowned-skull"; color: Theme.magic; x: -12; y: display.counterY }
    CardNote { name: "message"; y: 165; text: "Defeat every tactic to win." }
}
