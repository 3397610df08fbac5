import QtQuick
import Tessaran

Row {
    property alias icon: glyph.icon
    property alias text: words.text

    y: 20
    spacing: Theme.gap

    Glyph { id: glyph; width: 96 }
    Label { id: words; width: 364; color: Theme.muted }
}
