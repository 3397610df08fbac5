import QtQuick
import Tessaran

// The play-mat of the seat on view: one picture for each class of screen, in the order of the classes' numbers.
BoardArea {

    Rectangle { anchors.fill: parent; color: Theme.night; visible: !wide.active || !wide.hasSprite }

    States { linkedTo: "Gameboard.gameBoardAspectRatioStates"; fromChildren: true; initial: "16:9" }
    PlayMatMat { name: "4:3" }
    PlayMatMat { id: wide; name: "16:9"; source: "GameBoards/30000" }
    PlayMatMat { name: "16:10" }
    PlayMatMat { name: "3:2" }
    PlayMatMat { name: "19.5:9" }
    PlayMatMat { name: "18.5:9" }
}
