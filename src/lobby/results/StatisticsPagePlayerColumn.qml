import QtQuick
import Tessaran

Item {
    property var statistics

    width: Math.min(620, (statistics.width + 12) / Math.max(statistics.players, 1) - 12)
    height: 600
    visible: avatar.active

    Portrait { id: avatar; linkedTo: "MatchResults.statAvatars"; x: 6; width: 50; round: true; active: false }
    Label { linkedTo: "MatchResults.statUsernames"; x: 68; width: parent.width - x; height: 50; bold: true; valign: Text.AlignVCenter; fit: true; maxLines: 1 }
    ColumnGroup { linkedTo: "MatchResults.playerStats"; y: 60; width: parent.width; spacing: 2 }
}
