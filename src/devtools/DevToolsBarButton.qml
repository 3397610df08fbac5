import QtQuick
import Tessaran

Button {
    width: 140
    height: 40
    fontSize: 17
}
