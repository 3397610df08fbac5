import QtQuick
import Tessaran

Button {
    width: (parent.width - 16) / 2
    height: 64
    fontSize: 24
}
