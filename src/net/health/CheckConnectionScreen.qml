import Tessaran

TitleScreen {
    id: screen

    name: "CheckConnection"
    status: "Checking your connection"

    ProgressBar {
        linkedTo: "Login.checkConnectionProgressBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.below
        width: 640
    }
}
