import QtQuick
import Tessaran

// The live score, as the face of the board's score button. A badge below it names each change.
SceneObject {
    anchors.fill: parent

    Stat_Score {
        statText: number
        currentScoreBar: current; oldScoreBar: old
        animObj: badge; effectorText: cause
    }

    Heading { x: 14; y: 9; text: "Score"; fontSize: 22 }
    Heading { id: number; name: "Text_Score"; anchors { right: parent.right; rightMargin: 14 } y: 1; text: "100"; fontSize: 30; color: "white" }
    ScoreBar {
        id: old

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14; bottomMargin: 10 }
        height: 7
        starSize: 17
        starLift: 0
        starLinks: "Stat_Score.starStates"

        Picture { id: current; anchors.fill: parent; solid: true; radius: old.radius; color: Qt.lighter(Theme.cost, 1.3) }
    }
    Picture {
        id: badge

        name: "ScoreChange"
        anchors { right: parent.left; rightMargin: 14; verticalCenter: parent.verticalCenter }
        width: cause.implicitWidth + 36
        height: 48
        solid: true
        radius: 12

        Rectangle { anchors { fill: parent; margins: 2 } radius: 10; color: Theme.well }
        Label { id: cause; anchors.centerIn: parent; bold: true; fontSize: 24 }
    }
}
