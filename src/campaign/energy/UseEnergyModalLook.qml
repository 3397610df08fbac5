import QtQuick
import Tessaran

SceneObject {
    property string land
    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
    width: 420
    height: 180
    Picture { anchors.fill: parent; radius: Theme.radius; fit: "cover"; source: "CampaignBackgrounds/" + parent.land; opacity: 0.6 }
}
