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

        StatisticsPagePlayerColumn { statistics: page; id: c0 }
        StatisticsPagePlayerColumn { statistics: page; id: c1 }
        StatisticsPagePlayerColumn { statistics: page; id: c2 }
        StatisticsPagePlayerColumn { statistics: page; id: c3 }
        StatisticsPagePlayerColumn { statistics: page; id: c4 }
    }
}
