import QtQuick
import Tessaran

// The switches draw nothing themselves: the picture follows them, so that it can ease out as well as in.
ScreenLayer {
    name: "SceneTransition"
    order: 150

    StartGameTransition {
        sequence: steps
        transitionSwitch: covered; vsSwitch: facing; loadingSwitch: loading
        mastermindSwitch: evil; playerSwitch: good
        villains: villains; heroes: heroes
    }
    StateSequence { id: steps }
    States { stateList: [State { sName: "pictures"; goState: [good, evil] }] }

    SceneObject { id: covered; name: "Cover"; anchors.fill: parent; active: false; blocking: true }
    SceneObject { id: facing; name: "Versus"; active: false }
    SceneObject { id: loading; name: "Returning"; active: false }

    Picture {
        anchors.fill: parent
        source: "Backdrops/Dusk"
        fit: "cover"
        opacity: covered.active ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 280 } }
    }

    Item {
        id: stage

        property real entered: facing.active ? 1 : 0

        anchors.fill: parent
        opacity: entered

        Behavior on entered { NumberAnimation { duration: 450; easing.type: Easing.OutCubic } }

        SceneTransitionSide {
            id: good

            entered: stage.entered
            name: "Players"
            direction: -1
            title: "The Defenders"
            tone: Theme.cost

            Flow {
                id: seats

                readonly property int seated: p0.active + p1.active + p2.active + p3.active + p4.active
                readonly property int size: seated <= 1 ? 280 : seated === 2 ? 240 : seated === 3 ? 180 : 108

                anchors.horizontalCenter: parent.horizontalCenter
                y: 270 - height / 2
                spacing: 18

                Portrait { id: p0; name: "player_avatar_0"; width: seats.size; round: true; source: "Avatars/70000" }
                Portrait { id: p1; name: "player_avatar_1"; width: seats.size; round: true; active: false }
                Portrait { id: p2; name: "player_avatar_2"; width: seats.size; round: true; active: false }
                Portrait { id: p3; name: "player_avatar_3"; width: seats.size; round: true; active: false }
                Portrait { id: p4; name: "player_avatar_4"; width: seats.size; round: true; active: false }
            }
            SceneTransitionTrio { id: heroes; kind: "hero"; caption: "Heroes" }
        }
        SceneTransitionSide {
            id: evil

            entered: stage.entered
            name: "Mastermind"
            direction: 1
            title: "The Menace"
            tone: Theme.attack

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 130
                spacing: 30

                Portrait { name: "mm_avatar"; width: 280; source: "HeroProfilePics/Random" }
                Portrait { name: "scheme_avatar"; width: 280; source: "HeroProfilePics/Random" }
            }
            SceneTransitionTrio { id: villains; kind: "villain"; caption: "Villains" }
        }
        Column {
            anchors.centerIn: parent
            scale: 2 - stage.entered

            Glyph { icon: "crossed-swords"; width: 170 }
            Heading { width: 170; text: "VS"; fontSize: 84; centered: true; outlined: true }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 30
        opacity: loading.active ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 300 } }

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; active: parent.opacity > 0 }
        Heading { text: "Leaving the table"; fontSize: Theme.title }
    }
}
