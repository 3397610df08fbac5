import QtQuick
import Tessaran

// The card that asks, what it asks, the time that is left, and the buttons.
Panel {
    id: panel

    readonly property alias card: card
    readonly property alias question: question
    readonly property alias titles: titles
    readonly property alias done: done
    property alias actions: actions.data
    // Above the question, unless the prompt names what caused it.
    property string caption
    // In place of a question that the server left out.
    property string fallback: "Make your choice."
    property string hint
    readonly property string pickHint: "Tap a card, then confirm."
    // Room between the text and the buttons.
    property real widgetHeight: 0
    property real textRightMargin: 140
    property bool timed: true
    property bool ringOnCorner: false
    property bool keepsContent: false
    readonly property real textX: card.active && card.hasSprite ? card.x + card.width + 32 : 40
    readonly property bool hasButtons: done.active || actions.width > 0
    property string cause

    anchors.horizontalCenter: parent.horizontalCenter
    y: 92
    width: 1285
    height: 378
    onLiveChanged: if (!live && !keepsContent) { cause = ""; question.text = "" }

    PromptPicture { id: card; x: 24; y: 24; height: panel.height - 48; keepsFace: panel.keepsContent }
    SceneObject {
        name: "Titles"

        States {
            id: titles
            stateList: [
                State { sName: "Fight" },
                State { sName: "Ambush" },
                State { sName: "Master Strike" },
                State { sName: "Villain Escape" },
                State { sName: "Escape" },
                State { sName: "Scheme Twist" }
            ]

            Listener { event: "onStateChanged"; target: panel; method: "cause" }
        }
    }
    Heading { id: title; x: panel.textX; y: 22; text: panel.cause || panel.caption; color: panel.cause ? Theme.bad : Theme.gold }
    Label {
        id: question
        name: "displayText"
        x: panel.textX
        y: title.text ? 70 : 20
        width: panel.width - x - panel.textRightMargin
        height: hint.y - y - 6
        fontSize: 38
        bold: true
        rich: true
        fit: true
        valign: Text.AlignVCenter

        Label { anchors.fill: parent; active: question.text === ""; text: panel.fallback; fontSize: 38; bold: true; valign: Text.AlignVCenter }
    }
    Label {
        id: hint
        x: panel.textX
        y: panel.height - (panel.hasButtons ? 108 : 24) - panel.widgetHeight - height
        height: text ? 36 : 0
        text: panel.hint
        color: Theme.muted
        fontSize: 24
    }
    Row { id: actions; x: panel.textX; y: done.y; height: done.height; spacing: 16 }
    AnswerButton {
        id: done
        name: "Done"
        active: false
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        text: "Done"
        primary: true
    }
    CountdownRing { opacity: panel.timed ? 1 : 0; x: panel.width - (panel.ringOnCorner ? 60 : 120); y: panel.ringOnCorner ? -76 : 24 }
}
