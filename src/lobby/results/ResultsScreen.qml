import QtQuick
import Tessaran

// The end of a match: the outcome above, standings or statistics on the left, rewards on the right.
ScreenLayer {
    name: "ResultsMenu"
    order: 90

    States { fromChildren: true }

    Page {
        name: "MatchResults"
        blocking: true

        MatchResults {
            id: results

            showResultsSequence: steps
            winStates: banner.kinds
            gameResults: standings
            placementBoxColor: "#33395c"
            mastermindCard: mastermind; schemeCard: scheme
            rewardCell: Component { RewardCell {} }
            playerStatCell: Component { PlayerStatCell {} }
            gameStatCell: Component { MatchStatCell {} }
            scoreGroup: score; scoreText: scoreText; scoreBar: scoreBar
            powerUpWarning: powerUpWarning; drawWarning: drawWarning
        }
        StateSequence { id: steps }

        Picture { anchors.fill: parent; source: "Backdrops/Night"; fit: "cover" }

        Item {
            anchors.centerIn: parent
            width: 1840
            height: 1040

            OutcomeBanner { id: banner; width: parent.width; height: 170 }

            Panel {
                id: sheet

                y: 180
                width: 1340
                height: 760

                SceneObject {
                    id: standings

                    name: "Standings"
                    anchors { fill: parent; margins: 30 }

                    Heading { x: 10; text: "Standings" }
                    Label { anchors { right: parent.right; rightMargin: 20 } y: 12; text: "Victory points"; color: Theme.muted }
                    ColumnGroup {
                        id: rows

                        y: 66
                        width: parent.width
                        spacing: 14

                        PlacementRow { place: "1st"; leader: true }
                        PlacementRow { place: "2nd" }
                        PlacementRow { place: "3rd" }
                        PlacementRow { place: "4th" }
                        PlacementRow { place: "5th" }
                    }
                    // The foe fills the room that a small table leaves.
                    Row {
                        id: foe

                        anchors { horizontalCenter: parent.horizontalCenter; top: rows.bottom; bottom: parent.bottom; topMargin: 30 }
                        spacing: 40
                        visible: height > 300 && !score.active

                        Picture { id: mastermind; width: height * 0.706; height: foe.height }
                        Picture { id: scheme; width: height * 0.706; height: foe.height }
                    }
                    SceneObject {
                        id: score

                        name: "ScoreGroup"
                        active: false
                        anchors { fill: parent; topMargin: 220 }

                        Heading { width: parent.width; text: "Score"; color: Theme.paper; centered: true }
                        Heading { id: scoreText; y: 40; width: parent.width; fontSize: 120; centered: true }
                        ScoreBar {
                            id: scoreBar

                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 290
                            width: 900
                            starSize: 72
                            starLinks: "MatchResults.starStateList"
                            thresholdLinks: "MatchResults.scoreTMPList"
                        }
                        Column {
                            y: 390
                            width: parent.width

                            ResultsScreenWarning { id: powerUpWarning; text: "A power-up was used in this match." }
                            ResultsScreenWarning { id: drawWarning; text: "The match ended in a draw." }
                        }
                    }
                }
                StatisticsPage { anchors { fill: parent; margins: 20 } active: !standings.active }
            }
            RewardsPanel { anchors { left: sheet.right; leftMargin: Theme.gap; right: parent.right; top: sheet.top; bottom: sheet.bottom } }

            Row {
                anchors.bottom: parent.bottom
                spacing: Theme.gap

                Button {
                    name: "Button_Standings"
                    text: "Standings"
                    icon: "podium-winner"
                    selected: standings.active

                    Listener { target: results; method: "OpenResultsScreen" }
                }
                Button {
                    name: "Button_Statistics"
                    text: "Statistics"
                    icon: "histogram"
                    selected: !standings.active

                    Listener { target: results; method: "OpenRewardsScreen" }
                }
            }
            Button {
                name: "Button_LeaveResults"
                anchors { right: parent.right; bottom: parent.bottom }
                width: 480
                text: "Continue"
                primary: true

                Listener { target: results; method: "TransitionToMenus" }
            }
        }
    }
}
