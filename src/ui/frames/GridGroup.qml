import QtQuick
import Tessaran

// Lays its active children out in rows that wrap at its width, those that code adds too.
SceneObject {
    default property alias content: layout.data
    property alias spacing: layout.spacing
    property alias padding: layout.padding

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight
    holder: layout

    children: Flow { id: layout; width: parent.width; spacing: Theme.gap }
}
