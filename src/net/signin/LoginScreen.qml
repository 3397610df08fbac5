import QtQuick
import Tessaran

MenuScreen {
    name: "Login"
    backdrop: "Menu"
    hasHeader: false

    UpdateUI_Login { id: tabs; loginStates: tabStates }
    States {
        id: tabStates
        initial: "signin"
        stateList: [State { sName: "signin"; goState: [signInTab] }, State { sName: "register"; goState: [registerTab] }]
    }
    ButtonManager_Login {
        signInButton: signIn
        forgotPasswordButton: forgotPassword
        registerStateButton: toRegisterTab
        registerButton: register
        marketingOptInToggle: marketing
        termsOfServiceButton: terms
        privacyPolicyButton: privacy
    }

    Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.3 }
    LoginBanner { anchors { centerIn: parent; horizontalCenterOffset: -390 } }

    Panel {
        anchors { centerIn: parent; horizontalCenterOffset: 510 }
        width: 660
        height: form.height + 2 * Theme.margin

        Column {
            id: form
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * x
            spacing: 28

            Row {
                spacing: Theme.gap

                Button {
                    name: "Tab_SignIn"
                    width: (form.width - Theme.gap) / 2
                    height: 64
                    fontSize: 24
                    text: "Returning"
                    selected: signInTab.active

                    Listener { target: tabs; method: "ChangeState"; argument: "signin" }
                }
                Button {
                    id: toRegisterTab
                    name: "Tab_Register"
                    width: (form.width - Theme.gap) / 2
                    height: 64
                    fontSize: 24
                    text: "New player"
                    selected: registerTab.active
                }
            }

            ColumnGroup {
                id: signInTab
                width: parent.width

                InputFieldNavigation { fields: [username.field, password.field]; confirmButton: signIn }
                FormRow {
                    id: username
                    caption: "Username"
                    field { name: "Input_Username"; linkedTo: "Network.usernameField" }
                }
                FormRow {
                    id: password
                    caption: "Password"
                    field { name: "Input_Password"; linkedTo: "Network.passwordField"; password: true }
                }
                TextLink { id: forgotPassword; name: "Button_ForgotPassword"; anchors.right: parent.right; text: "Forgot your password?" }
                Button { id: signIn; name: "Button_SignIn"; width: parent.width; height: 84; fontSize: 34; text: "Sign in"; primary: true }
            }

            ColumnGroup {
                id: registerTab
                width: parent.width
                spacing: 14

                InputFieldNavigation {
                    fields: [newName.field, newPassword.field, newPasswordAgain.field, email.field]
                    confirmButton: register
                }
                FormRow {
                    id: newName
                    caption: "Choose a username"
                    field { name: "Input_NewUsername"; linkedTo: "Network.usernameField_Register" }
                }
                FormRow {
                    id: newPassword
                    caption: "Choose a password"
                    field { name: "Input_NewPassword"; linkedTo: "Network.choosePasswordField"; password: true }
                }
                FormRow {
                    id: newPasswordAgain
                    caption: "Repeat the password"
                    field { name: "Input_ConfirmPassword"; linkedTo: "Network.confirmPasswordField"; password: true }
                }
                FormRow {
                    id: email
                    caption: "Email (optional)"
                    field { name: "Input_Email"; linkedTo: "Network.emailField"; placeholder: "Lets you recover your password" }
                }
                Toggle { id: marketing; name: "Toggle_Marketing"; fontSize: 22; text: "Send me news of the game by email" }
                Button { id: register; name: "Button_Register"; width: parent.width; height: 84; fontSize: 34; text: "Create account"; primary: true }
                Column {
                    width: parent.width

                    Label { width: parent.width; centered: true; fontSize: Theme.small; color: Theme.muted; text: "By creating an account you accept the" }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.gap

                        TextLink { id: terms; text: "Terms of Service" }
                        TextLink { id: privacy; text: "Privacy Policy" }
                    }
                }
            }

            Label {
                name: "Text_LoginError"
                linkedTo: "Network.errorText"
                active: text !== ""
                width: parent.width
                centered: true
                maxLines: 2
                fontSize: 22
                color: Theme.bad
            }
        }
    }
}
