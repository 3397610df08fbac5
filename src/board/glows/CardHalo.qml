import QtQuick
import Tessaran

// The light under a card that can be used. It fits the card at a local scale of 1.4.
StageObject {
    property alias color: halo.color

    width: 200 / 1.4
    height: 283.4 / 1.4

    Halo { id: halo; reach: 16; radius: 7 }
}
