import QtQuick
import Tessaran

// The plate of a button, showing hover, press, keyboard focus and being disabled.
Plate {
    id: face

    required property ButtonBase button
    property bool primary: false
    // Marks the chosen one of several, with a thicker edge as well as a lighter face.
    property bool selected: false
    readonly property real light: !button.interactable ? 1 : button.pressed ? 0.85 : button.hovered ? (primary ? 1.1 : 1.4) : 1

    anchors.fill: parent
    topColor: Qt.lighter(primary ? Theme.goldLight : selected ? Theme.line : Theme.panelTop, light)
    bottomColor: Qt.lighter(primary ? Theme.goldDark : selected ? Theme.panelTop : Theme.panelBottom, light)
    edge: button.activeFocus ? Theme.paper : primary || selected || light > 1 ? Theme.gold : Theme.edge
    border.width: button.activeFocus || selected ? 4 : 2
}
