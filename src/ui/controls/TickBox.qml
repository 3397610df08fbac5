import QtQuick
import Tessaran

// The empty box of a toggle; put the tick inside it.
Rectangle {
    property bool lit: false

    width: 44
    height: width
    radius: 8
    color: Theme.well
    border { width: 2; color: lit ? Theme.goldLight : Theme.edge }
}
