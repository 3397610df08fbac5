import QtQuick
import Tessaran

// The figures of the whole match, above a column for each player.
SceneObject {
    id: page

    readonly property int players: c0.visible + c1.visible + c2.visible + c3.visible + c4.visible

    name: "Statistics"

    RowGroup { linkedTo: "MatchResults.gameStatsParent"; height: 104; spacing: 7 }
    Label {
        anchors.centerIn: parent
        active: page.players === 0
        text: "The statistics have not arrived yet."
        color: Theme.muted
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 118
        spacing: 12

        PlayerColumn { id: c0 }
        PlayerColumn { id: c1 }
        PlayerColumn { id: c2 }
        PlayerColumn { id: c3 }
        PlayerColumn { id: c4 }
    }

    component PlayerColumn: Item {
        width: Math.min(620, (page.width + 12) / Math.max(page.players, 1) - 12)
        height: 600
        visible: avatar.active

        Portrait { id: avatar; linkedTo: "MatchResults.statAvatars"; x: 6; width: 50; round: true; active: false }
        Label { linkedTo: "MatchResults.statUsernames"; x: 68; width: parent.width - x; height: 50; bold: true; valign: Text.AlignVCenter; fit: true; maxLines: 1 }
        ColumnGroup { linkedTo: "MatchResults.playerStats"; y: 60; width: parent.width; spacing: 2 }
    }
}
