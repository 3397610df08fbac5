import QtQuick
import Tessaran

// Asks for a card on the table. The question stands below the rows, and the rows to pick from are lit.
QuestionPage {
    property alias city: lights.city
    property alias hq: lights.hq
    property alias mastermind: lights.mastermind

    stateVariables: [textSlot, cardSlot, titleSlot, doneSlot]
    shade: 0
    panel { y: 660; height: 350; hint: city ? "Tap a villain or a marked space, then confirm." : "Tap a card in the Guild Hall, then confirm." }

    TableLights { id: lights }
}
