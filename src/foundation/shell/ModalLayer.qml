import QtQuick
import Tessaran

// The modals, over the menus and over a match. Declare each Modal in it.
ScreenLayer {
    default property alias modals: windows.data

    name: "ModalCanvas"
    order: 100

    children: [
        Dimmer { name: "BlackBackground"; active: false; linkedTo: "Menu.blackBackground" },
        SceneObject {
            id: windows
            name: "Modals"
            anchors.fill: parent

            States { fromChildren: true; linkedTo: "Menu.modalStates" }
            CloseButton {}
            // With the modals, which are built after the start screens.
            Later { ButtonManager_Modals {} }
        },
        Dimmer {
            name: "ConnectingCanvas"
            active: false
            linkedTo: "Menu.connectingCanvas"

            Spinner { id: spinner; anchors.centerIn: parent }
            Heading { anchors { horizontalCenter: parent.horizontalCenter; top: spinner.bottom; topMargin: Theme.gap } text: "Connecting" }
        }
    ]
}
