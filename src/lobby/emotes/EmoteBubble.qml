import QtQuick
import Tessaran

// Hangs under a seat's portrait for a few seconds.
SceneObject {
    id: bubble

    name: "EmoteBubble"
    active: false
    width: 132
    height: width
    transformOrigin: Item.TopLeft
    onActiveChanged: if (active) pop.restart()

    Timer { timeLimit: 4; bReset: true; Listener { event: "onTimesUp"; target: bubble; method: "SetActive"; argument: false } }
    NumberAnimation { id: pop; target: bubble; property: "scale"; from: 0.3; to: 1; duration: Theme.ease; easing.type: Easing.OutBack }

    Rectangle { x: 20; y: -9; width: 22; height: width; rotation: 45; color: Theme.paper }
    Plate { anchors.fill: parent; radius: 22; topColor: Theme.paper; bottomColor: Theme.paper; edge: Theme.paper }
    Picture { name: "Image_Emote"; linkedTo: "EmoteController.receivedEmotes"; anchors { fill: parent; margins: 8 } }
}
