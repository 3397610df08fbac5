import QtQuick
import Tessaran

// A question, and the slots that most questions are filled through.
PromptPage {
    readonly property alias panel: panel
    readonly property alias textSlot: textSlot
    readonly property alias cardSlot: cardSlot
    readonly property alias titleSlot: titleSlot
    readonly property alias doneSlot: doneSlot

    shade: 1

    StateVariable { id: textSlot; Listener { target: panel.question; method: "SetMarkup" } }
    StateVariable { id: cardSlot; Listener { target: panel.card.face; method: "Show" } }
    StateVariable { id: titleSlot; Listener { target: panel.titles; method: "OpenState" } }
    FlagSlot { id: doneSlot; subject: panel.done }
    QuestionPanel { id: panel }
}
