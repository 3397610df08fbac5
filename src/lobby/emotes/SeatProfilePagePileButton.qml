import QtQuick
import Tessaran

Button {
    id: button

    required property string pile

    width: (parent.width - 12) / 2
    height: 64
    fontSize: 24

    Listener { call: "ViewPiles.ToggleViewMenu"; argument: button.pile }
    Listener { call: "UIGameButtons.ButtonSound" }
}
