import QtQuick
import Tessaran

CardDisplay {
    States { fromChildren: true; initial: "normal" }
    CardBadge { name: "normal"; labelName: "evilWinsStatus"; icon: "skull-crack"; x: 212 - width; y: 232 }
    CardNote { name: "message"; labelName: "evilWinsCondition"; y: 165 }
}
