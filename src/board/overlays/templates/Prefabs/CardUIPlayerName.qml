import QtQuick
import Tessaran

CardDisplay {
    States { fromChildren: true; initial: "normal" }
    CardNote { name: "normal"; labelName: "name Text"; y: -52; height: 48 }
}
