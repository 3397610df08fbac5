import QtQuick
import Tessaran

// One line of what the set holds, after a mark.
Row {
    property alias text: words.text

    spacing: 14
    Glyph { anchors.verticalCenter: parent.verticalCenter; width: 28; icon: "check-mark"; color: Theme.gold }
    Label { id: words; width: 460; fontSize: 24 }
}
