import QtQuick
import Tessaran

Modal {
    name: "ChangeEmail"
    title: "Change email"
    width: 860
    height: 400

    InputFieldNavigation { fields: [address.field]; confirmButton: confirm }
    FormRow {
        id: address
        caption: "New address"
        field { name: "Input_ChangeEmail"; linkedTo: "OptInManager.changeEmailText" }
    }
    Button {
        id: confirm
        name: "Button_ChangeEmail"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        text: "Save"
        primary: true
        interactable: address.field.text !== ""

        Listener { call: "OptInManager.ChangeEmailConfirm"; argument: "" }
    }
}
