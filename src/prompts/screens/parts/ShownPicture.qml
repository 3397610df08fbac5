import QtQuick
import Tessaran

// A card's face where cards are held up.
PromptPicture {
    anchors.centerIn: parent
    height: 470
}
