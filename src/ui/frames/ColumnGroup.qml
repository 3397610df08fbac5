import QtQuick
import Tessaran

// Lays its active children out from top to bottom, those that code adds too.
SceneObject {
    default property alias content: layout.data
    property alias spacing: layout.spacing
    property alias padding: layout.padding

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight
    holder: layout

    children: Column { id: layout; width: parent.width; spacing: Theme.gap }
}
