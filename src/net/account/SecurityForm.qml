import QtQuick
import Tessaran

Modal {
    name: "securityOptin"
    title: "Protect your account"
    width: 900
    height: 700

    InputFieldNavigation { fields: [answer.field]; confirmButton: choices.accept }
    Column {
        width: parent.width
        spacing: Theme.gap

        Label { width: parent.width; text: "Choose a question that only you can answer." }
        Dropdown {
            name: "Dropdown_SecurityQuestion"
            linkedTo: "OptInManager.securityQuestions, ButtonManager_Modals.secuirityOptinDropdown"
            width: parent.width
        }
        FormRow {
            id: answer
            caption: "Your answer"
            field { name: "Input_SecurityAnswer"; linkedTo: "ButtonManager_Modals.secuirityOptinField" }
        }
        Label {
            linkedTo: "OptInManager.securityError"
            active: false
            width: parent.width
            centered: true
            color: Theme.bad
            text: "Please enter an answer."
        }
    }
    Choices {
        id: choices
        decline.linkedTo: "ButtonManager_Modals.denySecurityOptInButton"
        accept { text: "Save"; linkedTo: "ButtonManager_Modals.securityOptInButton" }
    }
}
