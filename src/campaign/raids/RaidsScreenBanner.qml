import QtQuick
import Tessaran

SceneObject {
    property alias text: words.text
    property alias glyph: mark.icon
    anchors.fill: parent
    Glyph { id: mark; width: 120; color: Theme.gold }
    Label { id: words; x: 150; y: 36; width: parent.width - 150; fontSize: 32; titled: true }
}
