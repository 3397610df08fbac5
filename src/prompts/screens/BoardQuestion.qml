import QtQuick
import Tessaran

// Asks for a card on the table. The question stands below the rows, and the rows to pick from are lit.
QuestionPage {
    property alias city: lights.city
    property alias hq: lights.hq
    property alias mastermind: lights.mastermind

    stateVariables: [textSlot, cardSlot, titleSlot, doneSlot]
    shade: 0
    panel { y: 660; height: 350; hint: "Tap a card or a marked space in the lit area, then confirm." }

    TableLights { id: lights }
}
