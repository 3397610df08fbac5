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
        ScoreModalLine { id: strikes; title: "Master Strikes"; each: 3 }
        ScoreModalLine { id: twists; title: "Scheme Twists"; each: 3 }
        ScoreModalLine { id: villagers; title: "Villagers carried off"; each: 4 }
        ScoreModalLine { id: villains; title: "Villains escaped" }
        ScoreModalLine { id: missions; title: "Missions failed" }
        ScoreModalLine { id: turns; title: "Turns after the first" }
        ScoreModalLine { id: wounds; title: "Wounds in your deck" }
    }
}
