import QtQuick
import Tessaran

// The banner on the right of the main menu: a live raid, or else the expansions.
SceneObject {
    readonly property alias machine: machine

    component Banner: Button {
        property alias picture: picture.source
        property alias title: heading.text
        property alias body: body.text

        anchors.fill: parent

        Picture { id: picture; x: 12; y: 12; width: parent.width - 24; height: 290; fit: "cover"; radius: 8 }
        Heading { id: heading; x: 26; y: 320; width: parent.width - 52; maxLines: 1; fit: true }
        Label { id: body; x: 26; y: 372; width: parent.width - 52; height: parent.height - y - 14; fontSize: 24; fit: true }
    }

    name: "CallToAction"
    width: 430
    height: 470

    States { id: machine; fromChildren: true }

    Banner {
        name: "raid"
        picture: "Banners/Raid"
        title: "Raid is live"
        body: "Every player fights the same foe. Add your blows and share the spoils."

        Listener { call: "Menu.OpenMenu"; argument: "Raids" }
        Listener { call: "SoundController.PlayInMenu"; argument: "buttonClick" }
    }
    Banner {
        name: "expansions"
        linkedTo: "ButtonManager_MainMenu.viewExpansionsButton"
        picture: "Banners/Expansions"
        title: "Expansions"
        body: "New heroes to recruit and new masterminds to bring down."
    }
}
