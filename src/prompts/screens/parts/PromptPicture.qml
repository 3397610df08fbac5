import QtQuick
import Tessaran

// A card's face on a prompt screen. Give it a height.
Picture {
    id: picture

    readonly property alias face: face
    property alias keepsFace: face.keepsFace

    name: "PromptCard"
    width: height * 2 / 2.834
    pickable: true

    CardTexture { forceDontChangeName: true }
    SelectionManager {}
    PromptFace { id: face }
}
