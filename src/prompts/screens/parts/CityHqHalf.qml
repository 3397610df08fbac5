import QtQuick
import Tessaran

// The question for the city or for the HQ, with buttons that switch between the two.
QuestionPanel {
    id: half

    property string suffix
    property States halves

    y: 660
    height: 350
    card.name: "PromptCard_" + suffix
    question.name: "var_PromptText_" + suffix
    done.name: "Done_" + suffix
    hint: pickHint
    actions: [
        Button { name: "Tab_city"; text: "City"; icon: "castle"; selected: half.name === "city"; Listener { target: half.halves; method: "OpenState"; argument: "city" } },
        Button { name: "Tab_hq"; text: "Guild Hall"; icon: "house"; selected: half.name === "hq"; Listener { target: half.halves; method: "OpenState"; argument: "hq" } }
    ]
    // Switching halves hides one for a while.
    keepsContent: true
}
