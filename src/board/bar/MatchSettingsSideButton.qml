import QtQuick
import Tessaran

// The dot is green on the chosen side and red on the other.
Button {
    id: button
    property string side

    width: 200
    height: 64

    Picture { x: 18; anchors.verticalCenter: parent.verticalCenter; width: 16; height: width; radius: 8; solid: true }
    Listener { call: "MobileUIManager._ScreenSideSelection"; argument: button.side }
    Listener { call: "UIGameButtons.ButtonSound" }
}
