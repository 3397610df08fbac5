import QtQuick
import Tessaran

// Frames the parts of the table that can be picked from, and shades the others. It takes no pointer.
SceneObject {
    id: lights

    property bool city: false
    property bool hq: false
    property bool mastermind: false

    component Area: SceneObject {
        id: area

        property alias place: follower.place
        property bool lit: false

        TableArea { id: follower }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: area.lit ? "transparent" : Qt.alpha(Theme.well, 0.6)
            border { width: area.lit ? 5 : 0; color: Theme.goldLight }
        }
    }

    anchors.fill: parent

    // Under the cards that are held up.
    ScreenLayer {
        order: 20
        opacity: MatchLayout.peeking ? 0 : 1

        Area { place: TableArea.City; lit: lights.city }
        Area { place: TableArea.Hq; lit: lights.hq }
        Area { place: TableArea.Mastermind; lit: lights.mastermind }
    }
}
