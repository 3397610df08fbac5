import QtQuick
import Tessaran

// Asks for a villain that may stand in the city or in the HQ, with a half for each.
PromptPage {
    id: page

    property bool mastermind: false

    component Half: QuestionPanel {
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

    TableLights { city: cityHalf.active; mastermind: city && page.mastermind; hq: !city }
    SceneObject {
        name: "Prompt_City_HQ_group"
        anchors.fill: parent

        States { id: group; fromChildren: true }
        Half { id: cityHalf; name: "city"; suffix: "City"; halves: group }
        Half { name: "hq"; suffix: "HQ"; halves: group }
    }
}
