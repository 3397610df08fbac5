import QtQuick
import Tessaran

// A lone player's victory points on their way to three stars.
SceneObject {
    anchors.fill: parent

    GameStarManager {
        starStates: reached
        stars: [first, second, third]
        vpText: [first.threshold, second.threshold, third.threshold]
        vpBar: bar
    }
    States {
        id: reached

        stateList: [
            State { sName: "0" },
            State { sName: "1"; goState: [first.lit] },
            State { sName: "2"; goState: [first.lit, second.lit] },
            State { sName: "3"; goState: [first.lit, second.lit, third.lit] }
        ]
    }

    Label { id: caption; x: 20; y: 14; text: "Victory points"; fontSize: 22; outlined: true }
    ProgressBar {
        id: bar

        anchors { left: caption.right; leftMargin: 24; verticalCenter: caption.verticalCenter }
        width: 320

        VictoryBarStar { id: first }
        VictoryBarStar { id: second }
        VictoryBarStar { id: third }
    }
}
