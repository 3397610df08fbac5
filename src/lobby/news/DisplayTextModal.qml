import QtQuick
import Tessaran

// The whole text of a news entry.
Modal {
    name: "DisplayText"
    title: "News"
    // As tall as the text, between a short note and most of the screen; a longer text scrolls.
    height: Math.max(400, Math.min(900, 160 + Theme.gap + words.implicitHeight))

    ScrollView {
        anchors.fill: parent

        Label { id: words; name: "Text"; width: parent.width; rich: true }
    }
}
