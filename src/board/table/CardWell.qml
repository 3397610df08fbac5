import QtQuick
import Tessaran

// The outline that marks a card's place on the felt.
Box {
    property alias icon: sign.icon

    width: 232
    height: 330
    radius: 14
    color: "#38000000"
    border { width: 2; color: "#40e2b85c" }

    Glyph { id: sign; anchors.centerIn: parent; width: parent.width * 0.5; opacity: 0.3 }
}
