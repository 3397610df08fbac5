import QtQuick
import Tessaran

// A question with two answers, about one card or two.
QuestionPage {
    id: page

    // The name of the second card's picture, where there is one.
    property string secondCard

    component Choice: AnswerButton {
        id: choice

        property alias label: label

        width: 250

        Heading { id: label; anchors { fill: parent; margins: 10 } color: choice.ink; fontSize: 28; centered: true; fit: true }
    }

    panel {
        y: 290
        height: 480
        textRightMargin: second.active ? second.width + 56 : 140
        ringOnCorner: second.active
        actions: [
            Choice { name: "CHOICE1"; label.name: "choice1Text" },
            Choice { name: "CHOICE2"; label.name: "choice2Text"; primary: true }
        ]
    }

    PromptPicture {
        id: second
        name: page.secondCard
        active: name !== ""
        x: page.panel.x + page.panel.width - width - 24
        y: page.panel.y + 24
        height: page.panel.height - 48
    }
}
