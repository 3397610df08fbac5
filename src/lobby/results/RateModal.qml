import QtQuick
import Tessaran

Modal {
    name: "RateBox"
    title: "Enjoying Tessaran?"
    height: 420
    closeCall: "Menu.CloseModals"

    RateBox { id: answers }

    Label { anchors { fill: parent; bottomMargin: 100 } text: "A rating in the store helps other players find the game."; centered: true }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gap

        Button { name: "Button_RateNever"; width: 280; text: "No, thanks"; Listener { target: answers; method: "NeverAskAgain" } }
        Button { name: "Button_RateLater"; width: 280; text: "Later"; Listener { call: "Menu.CloseModals" } }
        Button { name: "Button_Rate"; width: 280; text: "Rate it"; primary: true; Listener { target: answers; method: "Rate" } }
    }
}
