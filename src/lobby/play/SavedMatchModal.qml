import QtQuick
import Tessaran

Modal {
    name: "ContinueGame"
    title: "Your seat is still warm"
    height: 420
    closeCall: ""

    SavedGameManager {}

    Label {
        anchors { fill: parent; bottomMargin: 100 }
        text: "You left a match unfinished, and it has been kept for you. Go on with it, or give it up for good?"
        centered: true
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gap

        Button { name: "Button_DropMatch"; linkedTo: "ButtonManager_Modals.declineContinueButton"; width: 340; text: "Give it up" }
        Button { name: "Button_ContinueMatch"; linkedTo: "ButtonManager_Modals.confirmContinueButton"; width: 340; text: "Continue"; primary: true }
    }
}
