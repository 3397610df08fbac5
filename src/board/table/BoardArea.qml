import QtQuick
import Tessaran

// The part of the screen that the side panel leaves to the board. Its parent must fill the screen.
SceneObject {
    x: MatchLayout.board.x
    width: MatchLayout.board.width
    height: parent.height
}
