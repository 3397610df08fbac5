import Tessaran

// Where start-up ends when the servers are closed or want a newer client.
TitleScreen {
    id: screen

    name: "Update"
    status: "The gates are closed"
    detail: "The servers are not taking players with this version right now. Please come back a little later."

    Button {
        name: "Button_Quit"
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.below
        text: "Quit"
        primary: true

        Listener { call: "Network.ExitGame" }
    }
}
