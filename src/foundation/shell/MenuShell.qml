import QtQuick
import Tessaran

// The backdrop, the menus and the header. Declare each MenuScreen in it.
SceneObject {
    id: shell

    default property alias screens: menus.data
    readonly property bool hasHeader: menus.shown !== null && menus.shown.hasHeader

    name: "MenuShell"
    anchors.fill: parent

    children: [
        Picture {
            name: "Backdrop"
            anchors.fill: parent
            fit: "cover"
            mipmap: false
            source: !menus.shown ? "Backdrops/Night" : menus.shown.backdrop ? "Backdrops/" + menus.shown.backdrop : ""
        },
        SceneObject {
            id: menus

            // Set by the screen that opened last.
            property MenuScreen shown: null

            name: "Menus"
            anchors.fill: parent

            States { id: menuStates; fromChildren: true; loadingOverlay: loading }
        },
        Dimmer {
            id: loading
            name: "Overlay_Loading"
            active: false

            Spinner { anchors.centerIn: parent }
        },
        MenuHeader { active: shell.hasHeader }
    ]

    resources: [
        Menu { menuStates: menuStates },
        // No start screen shows the balances.
        Later { ProfileBar { active: menus.shown !== null && menus.shown.hasBalances } }
    ]
}
