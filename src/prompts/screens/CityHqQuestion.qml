import QtQuick
import Tessaran

// Asks for a villain that may stand in the city or in the HQ, with a half for each.
PromptPage {
    id: page

    property bool mastermind: false

    TableLights { city: cityHalf.active; mastermind: city && page.mastermind; hq: !city }
    SceneObject {
        name: "Prompt_City_HQ_group"
        anchors.fill: parent

        States { id: group; fromChildren: true }
        CityHqHalf { id: cityHalf; name: "city"; suffix: "City"; halves: group }
        CityHqHalf { name: "hq"; suffix: "HQ"; halves: group }
    }
}
