import QtQuick
import Tessaran

// A player's portrait, name and victory points.
ButtonBase {
    id: button

    property int seat
    readonly property alias playerName: nameText.text

    name: "Seat " + seat
    linkedTo: "Gameboard.usernames"
    active: false
    width: 218
    height: 60

    Listener { call: "GameProfileManager._InitializePlayer"; argument: button.seat }
    ButtonFace { button: button; radius: height / 2 }
    Picture { id: avatar; name: "Image_Avatar"; x: -4; anchors.verticalCenter: parent.verticalCenter; width: 68; height: width; source: "Avatars/bot" }
    Picture { name: "Image_Avatar_Frame"; anchors.fill: avatar }
    Picture { name: "Image_Prestige_Frame"; anchors.fill: avatar }

    States { initial: "seated"; stateList: [State { sName: "seated"; goState: [nameText, points] }] }
    Label { id: nameText; name: "nameText"; x: 70; y: 4; width: parent.width - x - 16; height: 28; bold: true; fontSize: Theme.small; fit: true; maxLines: 1 }
    RowGroup {
        id: points
        name: "VPImage"
        x: 70
        y: 29
        height: 28
        spacing: 5
        transformOrigin: Item.Left

        Glyph { y: 2; width: 23; icon: "laurels" }
        Label { name: "vpText"; text: "0"; color: Theme.goldLight; bold: true; fontSize: Theme.small }
        Label { decoration: true; y: 2; text: "VP"; color: Theme.muted; fontSize: 18 }
        ClipPlayer { Clip { Track { target: points; property: "scale"; keys: [[0, 1], [0.15, 1.5], [0.5, 1]] } } }
    }
    SceneObject { name: "cardSpawnPos"; anchors.centerIn: avatar }
    SceneObject {
        id: shuffle
        name: "Shuffle"
        active: false
        anchors.fill: avatar

        Plate { anchors.fill: parent; radius: width / 2; shadow: false }
        Glyph { id: arrows; anchors.centerIn: parent; width: 46; icon: "cycle" }
        ClipPlayer {
            autoPlay: true

            Clip { Track { target: arrows; property: "rotation"; keys: [[0, 0], [1.2, 720]] } }
            Listener { event: "onFinished"; target: shuffle; method: "SetActive"; argument: false }
        }
    }
    EmoteBubble { y: button.height + 20 }
}
