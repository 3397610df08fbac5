import QtQuick
import Tessaran

CardDisplay {
    States { fromChildren: true; initial: "normal" }
    CardBadge { name: "normal"; labelName: "tactics"; icon: "crowned-skull"; color: Theme.magic; x: -12; y: 232 }
    CardNote { name: "message"; y: 165; text: "Defeat every tactic to win." }
}
