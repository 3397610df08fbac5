import QtQuick
import Tessaran

// Holds one card of a prompt's scrolling list.
SceneObject {
    name: "cardCell"
    width: 250
    height: 372
}
