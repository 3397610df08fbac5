import QtQuick
import Tessaran

Button {
    property var cheatMenu

    width: cheatMenu.width - 40
    height: 56
    fontSize: 20
}
