import QtQuick
import Tessaran

CardDisplay {
    States { fromChildren: true; initial: "normal" }
    CardBadge { name: "normal"; labelName: "cost Text"; x: 214 - width; y: -14 }
}
