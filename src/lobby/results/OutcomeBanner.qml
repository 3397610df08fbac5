import QtQuick
import Tessaran

// Says how the match ended, and what kind of match it was.
SceneObject {
    readonly property alias kinds: kinds

    // In the order of the lobby types.
    States {
        id: kinds

        stateList: [
            State { sName: "quick"; goState: [banner] },
            State { sName: "private"; goState: [banner] },
            State { sName: "gauntlet"; goState: [banner, gauntlet] },
            State { sName: "advancedSolo"; goState: [banner, advanced] },
            State { sName: "solo"; goState: [banner, training] }
        ]
    }

    OutcomeBannerKind { id: gauntlet; text: "Gauntlet" }
    OutcomeBannerKind { id: advanced; text: "Advanced training" }
    OutcomeBannerKind { id: training; text: "Training" }

    SceneObject {
        id: banner

        name: "Banner"
        anchors.fill: parent

        States {
            stateList: [
                State { sName: "win"; goState: [won] },
                State { sName: "draw"; goState: [drawn] },
                State { sName: "lose"; goState: [lost] }
            ]
        }
        OutcomeBannerOutcome { id: won; title: "Victory"; icon: "laurels-trophy"; tone: Theme.goldLight }
        OutcomeBannerOutcome { id: drawn; title: "Draw"; icon: "scales"; tone: Theme.paper }
        OutcomeBannerOutcome { id: lost; title: "Defeat"; icon: "broken-shield"; tone: Theme.bad }
        Label {
            name: "Text_EvilWins"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 6 }
            height: 40
            opacity: won.active || drawn.active || lost.active ? 1 : 0
            centered: true
            fit: true
            maxLines: 1
        }
    }
}
