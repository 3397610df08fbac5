import QtQuick
import Tessaran

// One class of heroes to pick.
TileButton {
    id: tile

    width: 168
    height: 160
    text: name

    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 92; height: 92; source: "TextIcons/" + tile.text.toLowerCase() }
    ChooseCardForPrompt { id: choice }
    Listener { target: choice; method: "Pick" }
}
