import QtQuick
import Tessaran

// Covers the login screen, which must not be used before the version check.
Page {
    name: "DownloadAssets"
    onLiveChanged: if (live) forceActiveFocus()

    Dimmer {}
    Dialog {
        title: "Downloading artwork"
        width: 860
        height: 330

        Label { width: parent.width; centered: true; text: "This happens only once." }
        ProgressBar { linkedTo: "ABDownloader.progress"; y: 70; width: parent.width; height: 20 }
        Label { linkedTo: "ABDownloader.indexText"; y: 116; width: parent.width; centered: true; color: Theme.muted }
    }
}
