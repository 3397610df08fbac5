import QtQuick
import Tessaran

// A question with two answers, about one card or two.
QuestionPage {
    id: page

    // The name of the second card's picture, where there is one.
    property string secondCard

    panel {
        y: 290
        height: 480
        textRightMargin: second.active ? second.width + 56 : 140
        ringOnCorner: second.active
        actions: [
            ChoiceButton { name: "CHOICE1"; label.name: "choice1Text" },
            ChoiceButton { name: "CHOICE2"; label.name: "choice2Text"; primary: true }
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
