import QtQuick
import Tessaran

CardDisplay {
    id: display

    States { fromChildren: true; initial: "normal" }
    CardBadge { name: "normal"; labelName: "evilWinsStatus"; icon: "skull-crack"; x: 212 - width; y: display.counterY }
    CardNote { name: "message"; labelName: "evilWinsCondition"; y: 165 }
}
