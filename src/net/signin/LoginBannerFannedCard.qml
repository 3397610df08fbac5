import QtQuick
import Tessaran

Picture {
    // Steps from the middle of the fan.
    property int place
    // How far the fan has opened, from 0 to 1.
    property real spread

    x: (parent.width - width) / 2 + place * 112 * spread
    y: 400 + place * place * 4 * spread
    width: 310
    height: 439
    transformOrigin: Item.Bottom
    rotation: place * 10 * spread
    color: Qt.darker("white", 1 + Math.abs(place) * 0.12)
}
