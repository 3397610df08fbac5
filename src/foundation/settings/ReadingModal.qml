import QtQuick
import Tessaran

// A modal with a scrolling list of headings, each with its paragraph.
Modal {
    id: modal

    // Pairs of heading and text; the text may hold tags.
    property var entries: []

    width: 1100
    height: 860

    ScrollView {
        anchors.fill: parent

        Column {
            width: parent.width
            spacing: Theme.gap

            Repeater {
                model: modal.live ? modal.entries : []

                Column {
                    required property var modelData

                    width: parent.width

                    Heading { decoration: true; text: parent.modelData[0]; fontSize: 28 }
                    Label { decoration: true; text: parent.modelData[1]; width: parent.width; rich: true; fontSize: 24 }
                }
            }
        }
    }
}
