import QtQuick
import Tessaran

// The narrator of a tutorial match: a window of words that moves out of the way of what it talks about, the veil that
// dims the table while it speaks, and the list of what the player is to do.
ScreenLayer {
    name: "TutorialCanvas"
    order: 50

    SceneObject {
        name: "TutorialRoot"
        anchors.fill: parent
        active: false

        GameTutorial {
            tutorialWindow: window
            tutorialUI: ui
            tutorialFader: fader
            textRevealer: revealer
            narratorAvatar: narrator
            windowPositions: positions
            fadeStates: veilStates
            nextButton: next
            playerTasks: tasks
            playerTasksText: tasksText
            tutorialPrompts: [-44, -45, -47, -48, -49, -50, -51, -52]
        }

        SceneObject {
            id: veil
            anchors.fill: parent
            active: false

            Rectangle { anchors.fill: parent; color: "#660f1220" }
        }
        States { id: veilStates; initial: "clear"; stateList: [State { sName: "clear" }, State { sName: "dark"; goState: [veil] }] }

        // Frames round the controls beside the hand, laid out as the turn's controls are.
        BoardArea {
            SceneObject {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1080

                States { linkedTo: "GameTutorial.controlHilightStates"; fromChildren: true }
                TutorialFrame { name: "endTurn"; anchors { right: parent.right; bottom: parent.bottom; margins: 18 } width: 232; height: 104 }
                TutorialFrame { name: "points"; anchors { left: parent.left; bottom: parent.bottom; margins: 18 } width: 164; height: 164 }
                TutorialFrame { name: "attack"; anchors { left: parent.left; bottom: parent.bottom; margins: 18; bottomMargin: 106 } width: 164; height: 76 }
                TutorialFrame { name: "recruit"; anchors { left: parent.left; bottom: parent.bottom; margins: 18 } width: 164; height: 76 }
            }
        }

        BoardArea {
            SceneObject {
                id: window
                name: "TutorialWindow"
                anchors.centerIn: parent
                width: Math.min(1060, parent.width - 80)
                height: 220

                PositionStates {
                    id: positions
                    travelTime: 0.25
                    states: [
                        PositionState { name: "up"; pos: Qt.vector3d(0, 330, 0) },
                        PositionState { name: "mid"; pos: Qt.vector3d(0, -90, 0) },
                        PositionState { name: "down"; pos: Qt.vector3d(0, -350, 0) },
                        PositionState { name: "off"; pos: Qt.vector3d(0, 900, 0) },
                        PositionState { name: "offBelow"; pos: Qt.vector3d(0, -900, 0) }
                    ]
                }

                SceneObject {
                    id: ui
                    name: "TutorialUI"
                    anchors.fill: parent

                    ClipPlayer {
                        id: fader
                        Clip { name: "TutorialFadeIn"; Track { property: "opacity"; keys: [[0, 0], [0.3, 1]] } }
                        Clip { name: "TutorialFadeOut"; Track { property: "opacity"; keys: [[0, 1], [0.4, 0]] } }
                    }

                    Panel { anchors.fill: parent }
                    SceneObject {
                        id: narrator
                        name: "Narrator"
                        anchors { left: parent.left; leftMargin: 26; verticalCenter: parent.verticalCenter }
                        width: 150
                        height: 150

                        Picture { anchors.fill: parent; source: "Tutorial/Narrator"; radius: width / 2 }
                        Label {
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -14 }
                            text: "Tamblin"
                            titled: true
                            bold: true
                            outlined: true
                            fontSize: Theme.small
                            color: Theme.goldLight
                        }
                    }
                    Button {
                        id: words
                        name: "Button_TutorialWords"
                        bare: true
                        anchors {
                            left: narrator.active ? narrator.right : parent.left
                            right: next.left
                            top: parent.top
                            bottom: parent.bottom
                            leftMargin: 28
                            rightMargin: 20
                            topMargin: 18
                            bottomMargin: tasks.active ? 70 : 18
                        }

                        Label {
                            id: spoken
                            name: "Text_TutorialWords"
                            anchors.fill: parent
                            rich: true
                            valign: Text.AlignVCenter
                            fontSize: 28
                        }
                        Listener { call: "GameTutorial.ShowWordsNow" }
                    }
                    // What the step asks, under the words.
                    SceneObject {
                        id: tasks
                        name: "TutorialTasks"
                        anchors { left: words.left; right: words.right; bottom: parent.bottom; bottomMargin: 18 }
                        height: 48
                        active: false

                        Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 1; color: Theme.line }
                        Glyph { id: bullet; anchors { left: parent.left; verticalCenter: parent.verticalCenter; verticalCenterOffset: 4 } width: 28; icon: "play-button"; color: Theme.gold }
                        Label {
                            id: tasksText
                            name: "Text_TutorialTasks"
                            anchors { left: bullet.right; leftMargin: 10; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 4 }
                            color: Theme.goldLight
                            bold: true
                            fit: true
                            maxLines: 1
                            fontSize: Theme.body
                        }
                    }
                    TextRevealer {
                        id: revealer
                        text: spoken
                        charsPerSecond: 45

                        Listener { event: "percentageRevealed"; call: "GameTutorial.WordsPerecentageComplete" }
                        Listener { event: "allRevealed"; call: "GameTutorial.WordsComplete" }
                    }
                    Button {
                        id: next
                        name: "Button_TutorialNext"
                        anchors { right: parent.right; rightMargin: 26; verticalCenter: parent.verticalCenter }
                        width: 170
                        primary: true
                        active: false
                        text: "Next"

                        Listener { call: "GameTutorial.NextPressed" }
                    }
                }
            }
        }
    }
}
