import QtQuick
import Tessaran

ScoreStar {
    property var scoreBar

    anchors { horizontalCenter: parent.left; verticalCenter: parent.verticalCenter; verticalCenterOffset: 40 - scoreBar.starLift }
    width: scoreBar.starSize
    active: false
    look.linkedTo: scoreBar.starLinks
    threshold.linkedTo: scoreBar.thresholdLinks
    captionGap: scoreBar.height + 14
    threshold.transform: Scale { xScale: -1; origin.x: threshold.width / 2 }
}
