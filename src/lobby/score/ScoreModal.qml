import QtQuick
import Tessaran

// How the score is reckoned and, during a match, what has been lost so far.
Modal {
    name: "ScoreTracker"
    title: "Score"
    width: 1100
    height: 860

    ModalState_ScoreInfo {
        currentScoreObj: current
        scoreText: score; scoreModText: lost
        masterStrike: strikes.line; schemeTwist: twists.line; gadgetEscape: villagers.line
        escapedVillain: villains.line; failedMission: missions.line; totalTurns: turns.line; wounds: wounds.line
        starStates: [first.look, second.look, third.look]
        scoreTMPList: [first.threshold, second.threshold, third.threshold]
    }

    Column {
        width: parent.width
        spacing: 8

        SceneObject {
            id: current

            name: "CurrentScore"
            width: parent.width
            height: 150

            Heading { id: score; name: "Text_TrackedScore"; x: 20; fontSize: 100 }
            Label { id: lost; anchors { left: score.right; leftMargin: 20; verticalCenter: score.verticalCenter } fontSize: 36; color: Theme.bad }
            Row {
                anchors { right: parent.right; rightMargin: 20 }
                spacing: 30

                ScoreStar { id: first; width: 92 }
                ScoreStar { id: second; width: 92 }
                ScoreStar { id: third; width: 92 }
            }
        }
        Label { x: 20; height: 46; text: "A match starts at 100. Keep enough of it to earn the stars."; color: Theme.muted }
        Line { id: strikes; title: "Master Strikes"; each: 3 }
        Line { id: twists; title: "Scheme Twists"; each: 3 }
        Line { id: villagers; title: "Villagers carried off"; each: 4 }
        Line { id: villains; title: "Villains escaped" }
        Line { id: missions; title: "Missions failed" }
        Line { id: turns; title: "Turns after the first" }
        Line { id: wounds; title: "Wounds in your deck" }
    }

    component Line: Rectangle {
        id: row

        property alias title: title.text
        property int each: 1
        readonly property ScoreLine line: ScoreLine { staticText: title; valueText: count; modText: penalty }

        width: parent.width
        height: 62
        radius: 10
        color: Theme.well

        Label { id: title; x: 20; anchors.verticalCenter: parent.verticalCenter }
        Label { x: 470; anchors.verticalCenter: parent.verticalCenter; text: "-" + row.each + " each"; fontSize: 22; color: Theme.muted }
        Label { id: count; x: 720; anchors.verticalCenter: parent.verticalCenter; rich: true; bold: true }
        Label { id: penalty; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } bold: true; color: Theme.bad }
    }
}
