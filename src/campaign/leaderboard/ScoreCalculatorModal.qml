import QtQuick
import Tessaran

// How a campaign score is made.
Modal {
    name: "ScoreCalculator"
    title: "Campaign score"
    width: 1000
    height: 460

    Label {
        anchors { fill: parent; margins: 30 }
        fontSize: 26
        text: "Your campaign score is the sum of your best victory points on every level you have won in the stage.\n\nPlay a level again to raise its best: only the highest counts. Scores that pass a tier's lowest mark move you up to it, and each tier's reward goes to everyone in it when the season closes."
    }
}
