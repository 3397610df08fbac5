import QtQuick
import Tessaran

// Lays its active children out from left to right, those that code adds too.
SceneObject {
    default property alias content: layout.data
    property alias spacing: layout.spacing
    property alias padding: layout.padding

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight
    holder: layout

    children: Row { id: layout; height: parent.height; spacing: Theme.gap }
}
