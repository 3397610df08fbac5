import QtQuick
import Tessaran

// The lines of a chat, the field to type in, and the cover that a ban puts over both.
SceneObject {
    id: view

    property alias global: window.globalChat
    readonly property alias chatWindow: window

    ChatWindow {
        id: window
        chatParent: lines
        scrollView: scroller
        textInput: typed
        buttonStates: controls
        outlineImage: outline
        globalImageObj: globe
        chatSendButton: send
        reportButton: report
        banTimer: countdown
        banObj: ban

        chatCell: Component {
            ButtonBase {
                id: line
                name: "Cell_Chat"
                width: lines.width
                height: theirs.height

                States { stateList: [State { sName: "Selected"; goState: [ring] }, State { sName: "notSelected" }] }
                ChatBubble { id: theirs; border { width: line.hovered ? 1 : 0; color: Theme.edge } }
                SceneObject {
                    id: ring
                    active: false
                    anchors.fill: theirs

                    Rectangle { anchors.fill: parent; radius: theirs.radius; color: "transparent"; border { width: 3; color: Theme.bad } }
                    Glyph { x: ring.width + 8; y: 8; width: 32; icon: "flying-flag"; color: Theme.bad }
                }
            }
        }
        chatCellMe: Component {
            SceneObject { name: "Cell_ChatMe"; width: lines.width; height: mine.height; ChatBubble { id: mine; own: true } }
        }
    }

    SceneObject {
        id: well
        anchors { fill: parent; bottomMargin: footer.height + 14 }

        Rectangle { anchors.fill: parent; radius: 12; color: Theme.well }
        SceneObject { id: outline; anchors.fill: parent; Rectangle { anchors.fill: parent; radius: 12; color: "transparent"; border { width: 2; color: Theme.line } } }
        Icon { id: globe; anchors.centerIn: parent; width: 260; icon: "world"; color: Theme.panelBottom }
        ScrollView {
            id: scroller
            anchors { fill: parent; margins: 12; rightMargin: 6 }
            emptyText: view.global ? "All is quiet.\nEvery player online reads this chat." : "All is quiet.\nOnly this match's players and spectators read this chat."

            ColumnGroup { id: lines; width: parent.width; spacing: 8 }
        }
    }

    SceneObject {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 64

        States { id: controls; fromChildren: true; initial: "Chat" }
        Page {
            name: "Chat"

            InputField { id: typed; name: "Input_Chat"; width: send.x - 10; placeholder: "Type a message"; fontSize: 23; characterLimit: 300 }
            Button { id: send; name: "Button_SendChat"; x: footer.width - width; width: 112; height: 64; text: "Send"; fontSize: 24 }
        }
        Page {
            name: "Report"

            Button { id: report; name: "Button_Report"; width: cancel.x - 10; height: 64; text: "Report message"; icon: "flying-flag"; fontSize: 24 }
            Button { id: cancel; name: "Button_CancelReport"; x: footer.width - width; height: 64; icon: "cross-mark"; Listener { target: window; method: "GoToChatState" } }
        }
    }

    SceneObject {
        id: ban
        name: "Overlay_Ban"
        active: false
        anchors.fill: parent
        blocking: true

        TimeStampCountdownSimple { id: countdown; countdownText: banText }
        Rectangle { anchors.fill: parent; radius: 12; color: Theme.well; border { width: 2; color: Theme.attack } }
        Glyph { anchors { horizontalCenter: parent.horizontalCenter; bottom: banText.top; bottomMargin: 24 } width: 120; icon: "speaker-off"; color: Theme.bad }
        Label { id: banText; name: "MessageText"; x: 30; y: ban.height / 2; width: ban.width - 60; centered: true; fontSize: 30 }
    }
}
