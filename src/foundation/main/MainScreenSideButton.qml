import QtQuick
import Tessaran

// A small round button at the side, whose icon an introduction can point at.
Button {
    readonly property alias glyph: glyph
    property alias symbol: glyph.icon

    width: 80
    height: width

    Icon { id: glyph; anchors.centerIn: parent; width: 50 }
}
