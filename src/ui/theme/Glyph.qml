import QtQuick
import Tessaran

// An Icon as pure decoration, which code does not count among an object's children.
Icon {
    decoration: true
    visible: icon !== ""
}
