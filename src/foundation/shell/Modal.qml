import QtQuick
import Tessaran

// A Dialog of the modal layer. Its name is its state in Menu.modalStates.
Dialog {
    id: modal

    // The "Class.Method" that the corner button calls; none for a modal that must be answered.
    property string closeCall: "CloseButton.CloseButtonPressed"

    trim: Button {
        name: "Button_Close"
        anchors { right: parent.right; top: parent.top; margins: 20 }
        width: 64
        height: 64
        active: modal.closeCall !== ""
        icon: "cross-mark"

        Listener { call: modal.closeCall || "Menu.CloseModals" }
    }

    // A queued modal comes without the dimmer, but must still keep the pointer from the menu.
    SceneObject { decoration: true; parent: modal; z: -2; anchors.centerIn: parent; width: 8000; height: 8000; blocking: true }
}
