import QtQuick
import Tessaran

Modal {
    name: "ReportPlayer"
    title: "Report a player"
    height: 760

    Data_ChatReport { offenderUsernameText: offender; offenderMessage: message; reasonDropdown: reason; comments: comments }

    Column {
        width: parent.width
        spacing: 12

        Rectangle {
            width: parent.width
            height: 200
            radius: 12
            color: Theme.well

            Label { id: offender; x: 20; y: 12; width: parent.width - 40; bold: true; color: Theme.gold; maxLines: 1 }
            Label { id: message; anchors { fill: parent; margins: 20; topMargin: 54; bottomMargin: 10 } fontSize: 23; maxLines: 4; clip: true }
        }
        Label { text: "What is wrong with it?"; color: Theme.muted }
        Dropdown {
            id: reason
            name: "Dropdown_Reason"
            width: parent.width
            options: ["Harassment or bullying", "Hateful language", "Spam or advertising", "Offensive name", "Cheating", "Something else"]
        }
        Label { text: "Anything to add?"; color: Theme.muted }
        InputField { id: comments; name: "Input_Comments"; width: parent.width; placeholder: "Optional"; characterLimit: 300 }
    }
    Button {
        name: "Button_SubmitReport"
        linkedTo: "ButtonManager_Modals.submitReportPlayer"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        text: "Send report"
        primary: true
    }
}
