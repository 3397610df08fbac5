import QtQuick
import Tessaran

// A page of previews for one kind of item.
SceneObject {
    property alias states: machine

    anchors.fill: parent
    States { id: machine; fromChildren: true }
}
