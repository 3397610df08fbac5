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

    Kind { id: gauntlet; text: "Gauntlet" }
    Kind { id: advanced; text: "Advanced training" }
    Kind { id: training; text: "Training" }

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
        Outcome { id: won; title: "Victory"; icon: "laurels-trophy"; tone: Theme.goldLight }
        Outcome { id: drawn; title: "Draw"; icon: "scales"; tone: Theme.paper }
        Outcome { id: lost; title: "Defeat"; icon: "broken-shield"; tone: Theme.bad }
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

    component Kind: Heading { anchors { left: parent.left; bottom: parent.bottom; margins: 10 } active: false; color: Theme.muted; fontSize: Theme.body }
    component Outcome: SceneObject {
        id: outcome

        property string title
        property string icon
        property color tone

        width: parent.width
        height: 124
        active: false
        opacity: active ? 1 : 0
        scale: active ? 1 : 1.6

        Behavior on opacity { NumberAnimation { duration: 300 } }
        Behavior on scale { NumberAnimation { duration: 450; easing.type: Easing.OutBack } }

        Row {
            anchors.centerIn: parent
            spacing: 36

            Glyph { anchors.verticalCenter: parent.verticalCenter; width: 96; icon: outcome.icon; color: outcome.tone }
            Heading { text: outcome.title; fontSize: 100; color: outcome.tone; outlined: true }
            Glyph { anchors.verticalCenter: parent.verticalCenter; width: 96; icon: outcome.icon; color: outcome.tone }
        }
    }
}
