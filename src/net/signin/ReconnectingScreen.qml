import Tessaran

TitleScreen {
    id: screen

    name: "Reconnecting"
    status: "Signing in"

    ProgressBar {
        linkedTo: "Login.reconnectingProgressBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.below
        width: 640
    }
}
