import QtQuick
import Tessaran

// The whole text of a news entry.
Modal {
    name: "DisplayText"
    title: "News"

    ScrollView {
        anchors.fill: parent

        Label { name: "Text"; width: parent.width; rich: true }
    }
}
