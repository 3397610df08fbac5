import QtQuick
import Tessaran

// The screens on which cards are picked or ordered.
Item {
    anchors.fill: parent

    OwnCardQuestion { name: "ChooseFromHand" }
    OwnCardQuestion { name: "ChooseFromDiscard" }
    OwnCardQuestion { name: "ChooseFromHandPlayed"; places: ["HAND", "PLAYED"] }
    OwnCardQuestion { name: "ChooseFromHandDiscard"; places: ["HAND", "DISCARD"] }
    OwnCardQuestion { name: "ChooseFromHandPlayedDiscard"; places: ["HAND", "PLAYED", "DISCARD"] }
    OwnCardQuestion { name: "SetupBonus"; stateVariables: [textSlot, placeSlot, doneSlot]; panel.caption: "Setup Bonus" }

    BoardQuestion { name: "ChooseFromHQ"; hq: true }
    BoardQuestion { name: "ChooseFromCity"; city: true }
    BoardQuestion { name: "ChooseFromCityMastermind"; city: true; mastermind: true }
    CityHqQuestion { name: "ChooseFromCityHQ"; mastermind: true }
    CityHqQuestion { name: "ChooseFromCityHQVillains" }

    QuestionPage {
        name: "ChooseFromCardArray"
        stateVariables: [textSlot, cardSlot, doneSlot]
        panel { height: 300; hint: panel.done.active ? "Tap cards to tick them, then press Done." : panel.pickHint }
    }
    QuestionPage {
        id: listPage
        name: "ChooseFromCardArrayScroll"
        stateVariables: [textSlot, cardSlot, titleSlot, doneSlot]
        panel.hint: dismiss.active ? "" : panel.pickHint

        Panel {
            x: listPage.panel.x
            y: 486
            width: listPage.panel.width
            height: 420

            ScrollView {
                id: list
                anchors { fill: parent; margins: 16 }
                horizontal: true
                emptyText: "There are no cards to show."

                RowGroup { name: "Content"; x: Math.max(0, (list.width - width) / 2); height: parent.height; spacing: 0 }
            }
        }
        SceneObject {
            id: dismiss
            name: "DoneGroup_find"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 930
            width: 260
            height: 72

            AnswerButton { name: "Dismiss"; anchors.fill: parent; text: "Done"; primary: true }
        }
    }

    OrderingQuestion { name: "15"; labels: ["KO", "Put Back"] }
    OrderingQuestion { name: "17"; labels: ["KO", "DISCARD", "PUT BACK"] }
    OrderingQuestion { name: "41 2"; labels: ["KO", "Discard"] }
    OrderingQuestion { name: "41 3"; labels: ["KO", "Discard", "Put Back"] }
    OrderingQuestion { name: "23"; labels: ["", "", "", "", ""]; hq: true }

    ChoiceQuestion { name: "2 Choices" }
    ChoiceQuestion { name: "2 Choices Reveal"; secondCard: "RevealCard" }
    ChoiceQuestion { name: "2 Choices 2 Cards"; panel.card.name: "PromptCard_0"; secondCard: "PromptCard_1" }
}
