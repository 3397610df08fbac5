import QtQuick
import Tessaran

// How many cards an ally pile has left.
StageObject {
    active: false
    width: 84
    height: width

    CountBadge { anchors.centerIn: parent }
}
