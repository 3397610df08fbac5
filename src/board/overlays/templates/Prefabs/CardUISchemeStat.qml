import QtQuick
import Tessaran

CardDisplay {
    States { fromChildren: true }
    // Over the number printed on the card, and in a colour that no printed number has.
    CardBadge { name: "scheme"; labelName: "cost Text"; color: Theme.magic; height: 64; x: 175 - width / 2; y: 258 - height / 2 }
}
