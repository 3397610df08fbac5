import QtQuick
import Tessaran

// A page of the side panel that shows a card which is not on the board.
Page {
    id: page

    property alias title: heading.text

    clip: true

    Heading { id: heading; anchors.horizontalCenter: parent.horizontalCenter; y: 28 }
    SceneObject {
        id: content
        name: "content"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        width: Math.min(page.width - 70, page.height * 0.46)
        height: width * 1.416

        SlideBack {}
        Picture { name: "revealedCard"; anchors.fill: parent; CardShadow { radius: 24 } CardTexture { forceDontChangeName: true } }
    }
    Button { name: "Button_NextReveal"; anchors { horizontalCenter: parent.horizontalCenter; top: content.bottom; topMargin: 32 } text: "Continue"; Listener { call: "GameState._ShowNextReveal" } }
}
