import QtQuick
import Tessaran

// A box of the side panel that explains one thing. It is the panel's state of the same name.
SceneObject {
    id: note

    property alias title: heading.text
    property alias text: body.text
    property alias edge: plate.edge
    property alias titleName: heading.name
    property alias textName: body.name
    readonly property alias titleLabel: heading

    width: parent.width
    height: lines.height + 22

    Plate { id: plate; anchors.fill: parent; shadow: false; edge: Theme.line }
    Column {
        id: lines
        x: 18
        y: 10
        width: parent.width - 2 * x

        Heading { id: heading; active: text !== ""; width: parent.width; fontSize: 24 }
        Label { id: body; active: text !== ""; width: parent.width; fontSize: 21; rich: name === "" }
    }
}
