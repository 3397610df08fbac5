import QtQuick
import Tessaran

// The message window, above everything else.
ScreenLayer {
    name: "MessageCanvas"
    order: 200

    MessageWindow {
        modalWindow: window
        buttonStates: layouts
        titleText: dialog.titleLabel
        messageText: message
        oneButton: ok
        oneButtonText: ok.label
        confirmButton: yes
        yesButtonText: yes.label
        denyButton: no
        noButtonText: no.label
        dontShowToggle: dontShow
    }

    Dimmer {
        id: window
        name: "MessageWindow"
        active: false

        Dialog {
            id: dialog
            width: 940
            height: 272 + text.height + (dontShow.active ? 72 : 0)

            ScrollView {
                id: text
                width: parent.width
                height: Math.min(message.height, 620)

                Label { id: message; name: "Text_Message"; width: parent.width; height: Math.max(implicitHeight, 110); fontSize: 28; centered: true; joinsLastWords: true }
            }
            Toggle {
                id: dontShow
                name: "Toggle_DontShow"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: buttons.top; bottomMargin: 28 }
                active: false
                text: "Don't show this again"
            }
            SceneObject {
                id: buttons
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 680
                height: 72

                States { id: layouts; fromChildren: true }
                SceneObject {
                    name: "OneButton"
                    anchors.fill: parent

                    MessageLayerAnswer { id: ok; name: "Button_OK"; anchors.centerIn: parent; primary: true; caption: "OK" }
                }
                SceneObject {
                    name: "TwoButtons"
                    anchors.fill: parent

                    MessageLayerAnswer { id: no; name: "Button_Deny"; caption: "No" }
                    MessageLayerAnswer { id: yes; name: "Button_Confirm"; anchors.right: parent.right; primary: true; caption: "Yes" }
                }
            }
        }
    }
}
