import QtQuick
import Tessaran

// A conversation before or after a level: the speakers slide in from the sides, the one who speaks is lit, and the
// line is typed out in the box below. One tap on "next" completes a line or goes on to the next.
Modal {
    id: story

    name: "story"
    title: ""
    titled: false
    // Below the menu's header, which keeps the stage and the balances in sight.
    anchors.verticalCenterOffset: (Theme.headerHeight - Theme.margin) / 2
    width: 1840
    height: 1080 - Theme.headerHeight - Theme.margin
    closeCall: ""

    StoryManager {
        textRevealer: revealer
        leftCharacter: leftSide
        rightCharacter: rightSide
        dialogueBox: boxSlide
        sequence: steps
        speakerText: speaker
    }
    StateSequence { id: steps }

    // The road behind the speakers, dimmed.
    Picture { anchors.fill: parent; source: "CampaignBackgrounds/Core"; fit: "cover"; radius: 12; opacity: 0.35 }

    StoryModalSpeaker {
        id: left
        name: "characterLeft"
        anchors { left: parent.left; bottom: box.top; bottomMargin: -30 }
        PositionStates { id: leftSide; states: [PositionState { pos: Qt.vector3d(-700, 0, 0) }, PositionState { pos: Qt.vector3d(100, 10, 0) }] }
    }
    StoryModalSpeaker {
        id: right
        name: "characterRight"
        anchors { right: parent.right; bottom: box.top; bottomMargin: -30 }
        PositionStates { id: rightSide; states: [PositionState { pos: Qt.vector3d(700, 0, 0) }, PositionState { pos: Qt.vector3d(-100, 10, 0) }] }
    }
    SceneObject {
        id: box

        name: "DialogueBox"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
        width: 1500
        height: 240

        PositionStates { id: boxSlide; states: [PositionState { pos: Qt.vector3d(0, -400, 0) }, PositionState { pos: Qt.vector3d(0, 0, 0) }] }
        Panel { anchors.fill: parent }
        Label { id: speaker; name: "Text_Speaker"; x: 36; y: 20; titled: true; color: Theme.gold; fontSize: 30 }
        Label { id: words; name: "Text_Statement"; anchors { fill: parent; margins: 36; topMargin: 72; rightMargin: 260 } fontSize: 30; rich: true }
        TextRevealer { id: revealer; text: words }
        Button { name: "Button_next"; anchors { right: parent.right; bottom: parent.bottom; margins: 28 } width: 200; text: "Next"; icon: "next-button"; primary: true; Listener { call: "StoryManager._NextStatement" } }
        Button { name: "Button_Skip"; anchors { right: parent.right; top: parent.top; margins: 28 } width: 200; text: "Skip"; icon: "fast-forward-button"; Listener { call: "StoryManager._SkipStory"; argument: false } }
    }
}
