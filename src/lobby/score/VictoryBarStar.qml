import QtQuick
import Tessaran

ScoreStar { anchors { horizontalCenter: parent.left; verticalCenter: parent.verticalCenter } width: 34; captionGap: -3 }
