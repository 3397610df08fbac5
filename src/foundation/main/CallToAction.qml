import QtQuick
import Tessaran

// The banner on the right of the main menu: a live raid, or else the expansions.
SceneObject {
    readonly property alias machine: machine

    name: "CallToAction"
    width: 430
    height: 470

    States { id: machine; fromChildren: true }

    CallToActionBanner {
        name: "raid"
        picture: "Banners/Raid"
        title: "Raid is live"
        body: "Every player fights the same foe. Add your blows and share the spoils."

        Listener { call: "Menu.OpenMenu"; argument: "Raids" }
        Listener { call: "SoundController.PlayInMenu"; argument: "buttonClick" }
    }
    CallToActionBanner {
        name: "expansions"
        linkedTo: "ButtonManager_MainMenu.viewExpansionsButton"
        picture: "Banners/Expansions"
        title: "Expansions"
        body: "New heroes to recruit and new masterminds to bring down."
    }
}
