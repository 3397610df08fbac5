import QtQuick
import Tessaran

SceneObject {
    id: row

    property bool own: false
    // Gold, silver and bronze.
    readonly property color medal: [Theme.gold, Theme.muted, Theme.skill][parseInt(rank.text) - 1] ?? "transparent"

    width: parent ? parent.width : 0
    height: 64

    Rectangle { anchors.fill: parent; radius: 10; color: row.own ? Theme.line : Theme.well; border { width: row.own ? 2 : 0; color: Theme.gold } }
    Glyph { x: 16; y: 12; width: 40; icon: "trophy"; color: row.medal }
    Label { id: rank; x: 60; width: 80; height: row.height; bold: true; centered: true; fit: true; maxLines: 1 }
    Label { x: 160; width: xp.x - x; height: row.height; bold: row.own; valign: Text.AlignVCenter; maxLines: 1 }
    Label { id: xp; x: row.width - width - 24; height: row.height; color: Theme.gold; bold: true; valign: Text.AlignVCenter }
}
