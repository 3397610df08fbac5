import QtQuick
import Tessaran

// The play-mat of the seat on view: one picture for each class of screen, in the order of the classes' numbers.
BoardArea {
    component Mat: Picture { anchors.fill: parent; fit: "cover"; mipmap: false }

    Rectangle { anchors.fill: parent; color: Theme.night; visible: !wide.active || !wide.hasSprite }

    States { linkedTo: "Gameboard.gameBoardAspectRatioStates"; fromChildren: true; initial: "16:9" }
    Mat { name: "4:3" }
    Mat { id: wide; name: "16:9"; source: "GameBoards/30000" }
    Mat { name: "16:10" }
    Mat { name: "3:2" }
    Mat { name: "19.5:9" }
    Mat { name: "18.5:9" }
}
