import Tessaran

TitleScreen {
    id: screen

    name: "NoConnection"
    status: "No connection"
    detail: "The servers cannot be reached. Please check your internet connection and try again."

    SceneObject {
        name: "Menu_NoConnection"
        anchors.fill: parent

        States { stateList: State { sName: "retrybutton"; goState: [retry] } }
        CheckConnection {
            id: check
            Listener { event: "onSuccess"; call: "StartTheGame.StartGame" }
            Listener { event: "onFail"; call: "InternetChecker.NoConnection" }
        }
        Button {
            id: retry
            name: "Button_Retry"
            active: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: screen.below
            text: "Try again"
            primary: true

            Listener { target: check; method: "Check" }
        }
    }
}
