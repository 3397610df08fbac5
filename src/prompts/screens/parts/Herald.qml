import QtQuick
import Tessaran

// Announces a step on a ribbon across the table.
PromptPage {
    id: page

    property alias title: label.text
    readonly property alias label: label
    property color tone: Theme.cost
    // Under the rows, for a step that happens in them; otherwise above the card that is held up.
    property bool low: false
    property real ribbonY: low ? 610 : 170

    // Cards fly over it.
    ScreenLayer {
        order: 21
        opacity: page.opacity

        Rectangle {
            id: ribbon
            x: page.x
            y: page.y + page.ribbonY
            width: page.width
            height: 100
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.04; color: Qt.alpha(page.tone, 0) }
                GradientStop { position: 0.28; color: Qt.darker(page.tone, 1.5) }
                GradientStop { position: 0.72; color: Qt.darker(page.tone, 1.5) }
                GradientStop { position: 0.96; color: Qt.alpha(page.tone, 0) }
            }
        }
        Heading {
            id: label
            anchors { fill: ribbon; leftMargin: 160; rightMargin: 160 }
            scale: 1.2 - 0.2 * page.presence
            color: Theme.paper
            fontSize: Theme.title
            centered: true
            fit: true
            outlined: true
        }
    }
}
