import QtQuick
import Tessaran

DropdownBase {
    id: dropdown

    implicitWidth: 420
    implicitHeight: 64
    opacity: interactable ? 1 : 0.45

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.well
        border { width: 2; color: dropdown.open || dropdown.hovered || dropdown.activeFocus ? Theme.gold : Theme.edge }
    }
    Label {
        decoration: true
        anchors { fill: parent; leftMargin: 18; rightMargin: 56 }
        text: dropdown.text
        valign: Text.AlignVCenter
        fit: true
        maxLines: 1
    }
    Glyph {
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        width: 24
        icon: "play-button"
        rotation: 90
    }

    // The list hangs directly on the canvas, so that no panel clips or covers it.
    Loader {
        active: dropdown.open
        sourceComponent: MouseArea {
            id: outside
            readonly property point corner: dropdown.mapToItem(dropdown.canvas, 0, 0)

            parent: dropdown.canvas
            z: 1000
            width: dropdown.canvas.width
            height: dropdown.canvas.height
            hoverEnabled: true
            onPressed: dropdown.open = false
            onWheel: wheel => wheel.accepted = true

            Plate {
                x: outside.corner.x
                y: Math.min(outside.corner.y + dropdown.height + 4, outside.height - height - 12)
                width: dropdown.width
                height: Math.min(dropdown.options.length, 8.5) * 56 + 16

                ListView {
                    anchors { fill: parent; margins: 8 }
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: dropdown.options
                    currentIndex: dropdown.value
                    highlightMoveDuration: 0
                    delegate: ButtonBase {
                        id: option
                        required property int index
                        required property string modelData

                        name: "Option"
                        text: modelData
                        width: ListView.view.width
                        height: 56
                        onActivated: {
                            const owner = dropdown, chosen = index
                            owner.open = false
                            owner.SetValue(chosen)
                        }

                        Rectangle { anchors.fill: parent; radius: 8; color: Theme.line; visible: option.hovered }
                        Label {
                            decoration: true
                            anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                            text: option.text
                            bold: option.index === dropdown.value
                            color: bold ? Theme.gold : Theme.paper
                            valign: Text.AlignVCenter
                            fit: true
                            maxLines: 1
                        }
                    }
                }
            }
        }
    }
}
