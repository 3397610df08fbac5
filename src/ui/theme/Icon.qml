import QtQuick
import Tessaran

// A tinted glyph from "Icons/".
Picture {
    property string icon

    width: 48
    height: width
    source: icon ? "Icons/" + icon : ""
    color: Theme.gold
}
