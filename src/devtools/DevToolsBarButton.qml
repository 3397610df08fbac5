import QtQuick
import Tessaran

// As high as the handle, beside which it stands.
Button {
    width: 140
    height: 32
    fontSize: 15
}
