import QtQuick
import Tessaran

ButtonBase {
    id: button

    property alias icon: sign.icon

    width: 72
    height: width
    opacity: interactable ? 1 : 0.45
    scale: pressed ? 0.95 : 1

    ButtonFace { button: button; radius: width / 2 }
    Glyph { id: sign; anchors.centerIn: parent; width: button.width * 0.56; color: button.hovered ? Theme.goldLight : Theme.gold }
}
