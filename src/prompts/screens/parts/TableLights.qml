import QtQuick
import Tessaran

// Frames the parts of the table that can be picked from, and shades the others. It takes no pointer.
SceneObject {
    id: lights

    property bool city: false
    property bool hq: false
    property bool mastermind: false

    anchors.fill: parent

    // Under the cards that are held up.
    ScreenLayer {
        order: 20
        opacity: MatchLayout.peeking ? 0 : 1

        TableLightsArea { place: TableArea.City; lit: lights.city }
        TableLightsArea { place: TableArea.Hq; lit: lights.hq }
        TableLightsArea { place: TableArea.Mastermind; lit: lights.mastermind }
    }
}
