import QtQuick
import Tessaran

Dimmer {
    name: "FeatureInfo"

    CalloutMenuFeature {
        linkedTo: "FeatureInfoManager.calloutMenuFeature"
        window: window
        windowImage: picture
        hilightGroup: highlight
        arrowPivot: pivot
        frameImage: frame
    }

    SceneObject {
        id: highlight

        SceneObject {
            id: pivot
            anchors.centerIn: parent

            SceneObject {
                Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 8; height: parent.height; color: Theme.gold }
                Glyph { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom } icon: "play-button"; rotation: 90 }
            }
        }
        Plate { anchors { fill: parent; margins: -22 } edge: Theme.goldLight; border.width: 5 }
        Picture { id: frame; anchors.fill: parent; color: Theme.goldLight }
    }
    Panel {
        id: window
        anchors.centerIn: parent
        width: 824
        height: 530

        Picture { id: picture; x: 12; y: 12; width: 800; height: 450; radius: 8 }
        Label { anchors { top: picture.bottom; bottom: parent.bottom } width: parent.width; centered: true; color: Theme.muted; text: "Click anywhere to go on" }
    }
}
