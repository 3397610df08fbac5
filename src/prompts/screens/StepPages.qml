import QtQuick
import Tessaran

// The screens of the client's own steps, named after their numbers.
Item {
    anchors.fill: parent

    // The villain deck.
    Herald { name: "-1"; title: "Master Strike"; tone: Theme.attack }
    Herald { name: "-7"; title: "Scheme Twist"; tone: Theme.magic }
    Herald { name: "-10"; title: "A villain enters the city"; low: true }
    Herald { name: "-3"; title: "A villain escapes!"; tone: Theme.attack; low: true }
    Herald {
        name: "VillainEscapeFromKO"
        title: "A villain escapes!"
        tone: Theme.attack
        shade: 0.6

        ShownPicture { name: "Card" }
    }
    Herald {
        id: reveal
        name: "-11"
        stateVariables: [kindSlot]
        tone: title === "Master Strike" ? Theme.attack : title === "Scheme Twist" ? Theme.magic : Theme.cost
        shade: 0.5

        SceneObject {
            name: "Titles_Type 1"

            StateVariable { id: kindSlot; Listener { target: kinds; method: "OpenState" } }
            OnOff { Listener { event: "onEnable"; onFired: reveal.title = "Villager" } }
            States {
                id: kinds
                stateList: [State { sName: "Villager" }, State { sName: "Master Strike" }, State { sName: "Scheme Twist" }]

                Listener { event: "onStateChanged"; target: reveal; method: "title" }
            }
        }
    }
    Herald { name: "-53"; title: "A portal opens"; tone: Theme.magic; shade: 0.6; ShownPicture {} }
    Herald { name: "-38"; label.name: "displayText"; tone: Theme.attack; shade: 0.5 }
    DeckAddition { name: "-37" }
    DeckAddition { name: "-54" }

    // Fights and gains.
    Herald { name: "-5"; title: "Fight!"; tone: Theme.attack; shade: 0.5 }
    Herald { name: "-32"; title: "Mastermind Tactic"; tone: Theme.attack; shade: 0.5 }
    Herald {
        id: tactics
        name: "-14"
        stateVariables: [tacticSlot]
        label.name: "displayText"
        shade: 0.8

        StateVariable { id: tacticSlot; Listener { target: tactics.label; method: "SetText" } }
    }
    // The attack effect has the whole table to itself.
    PromptPage { name: "-12" }
    FeastPage { name: "-35" }
    Herald {
        id: gain
        name: "-6"
        stateVariables: [gainedSlot, gainTextSlot]
        label.name: "displayText"
        shade: 0.5

        StateVariable { id: gainedSlot; Listener { target: gained.face; method: "Show" } }
        StateVariable { id: gainTextSlot; Listener { target: gain.label; method: "SetText" } }
        ShownPicture { id: gained }
    }
    Herald {
        name: "-16"
        title: "To the victory pile"
        tone: Theme.recruit

        StageObject { name: "CenterPos"; inWorld: true; localPosition: Qt.vector3d(0, 8.45, 0); angles: Qt.vector3d(0, 180, 0) }
    }

    // The course of the match.
    // The opening is played on the table itself.
    PromptPage { name: "-17" }
    Herald { name: "-4"; title: "Your Turn"; tone: Theme.recruit; low: true }
    Herald { name: "-20"; title: "The final blow!"; tone: Theme.recruit }
    Ending { name: "-18"; title: "Victory"; icon: "laurels"; tone: Theme.recruit; reason: "The mastermind is defeated." }
    Ending { name: "-19"; title: "Evil Wins"; icon: "crowned-skull"; tone: Theme.attack }
    Ending { name: "-22"; title: "A Draw"; icon: "shaking-hands"; tone: Theme.cost }

    // Waits and messages.
    QuestionPage {
        id: waiting
        name: "-21"
        shade: 0.3
        panel {
            y: 620
            height: 270
            actions: [
                Spinner { width: 44; height: 44; anchors.verticalCenter: parent.verticalCenter },
                Label { name: "defaultText"; anchors.verticalCenter: parent.verticalCenter; text: "Waiting for the other players"; color: Theme.muted },
                RowGroup {
                    name: "SetupBonus"
                    anchors.verticalCenter: parent.verticalCenter

                    Label { text: "Setup Bonus"; color: Theme.gold; bold: true }
                    Label { color: Theme.muted }
                }
            ]
            fallback: "Another player is choosing."
        }
    }
    QuestionPage {
        name: "PromptMessage"
        panel { y: 300; done.active: true }
    }
    QuestionPage {
        name: "focusResponse"
        panel { y: 340; height: 320; done.active: true }
    }
    PromptPage {
        name: "ReorderHand"

        QuestionPanel {
            y: 240
            height: 230
            fallback: "Reorder your hand"
            hint: "Hold a card and drag it to its place. Play All follows the numbers."
            timed: false

            Button {
                name: "FinishReorder"
                anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
                text: "Finish"
                primary: true

                Listener { call: "SelectFromLocation.ReorderHand"; argument: false }
            }
        }
    }
    PromptPage {
        name: "PromptAlert"

        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 104
            width: 760
            height: 120
            edge: Theme.bad

            Label { x: 28; width: 590; height: parent.height; text: "The match is waiting. Finish reordering to go on."; centered: true }
            CountdownRing { x: 644; y: 12 }
        }
    }
}
