import QtQuick
import Tessaran

Modal {
    name: "AddEmail"
    title: "Add your email"
    width: 900
    height: 700

    InputFieldNavigation { fields: [address.field, again.field]; confirmButton: choices.accept }
    Column {
        width: parent.width
        spacing: Theme.gap

        Label { width: parent.width; text: "Without an email address, a forgotten password cannot be recovered." }
        FormRow {
            id: address
            caption: "Email"
            field { name: "Input_AddEmail"; linkedTo: "ButtonManager_Modals.addEmailInputField" }
        }
        FormRow {
            id: again
            caption: "Repeat the email"
            field { name: "Input_AddEmailConfirm"; linkedTo: "ButtonManager_Modals.addEmailInputFieldConfirm" }
        }
        Label { linkedTo: "UpdateUI.addEmailErrorText"; active: false; width: parent.width; centered: true; color: Theme.bad }
    }
    Choices {
        id: choices
        decline.linkedTo: "ButtonManager_Modals.denyAddEmailButton"
        accept { text: "Save"; linkedTo: "ButtonManager_Modals.confirmAddEmailButton" }
    }
}
