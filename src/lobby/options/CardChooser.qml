import QtQuick
import Tessaran

// A large card, the paged names from which it is chosen, and a switch for leaving the choice to chance.
SceneObject {
    id: chooser

    property string title
    // The text of a list's element that names it, and the object that carries the list.
    property string nameField
    property string listObject
    readonly property alias card: card
    readonly property alias lock: lock
    readonly property alias paging: pager.paging
    readonly property alias spawner: spawner
    readonly property alias previous: previous
    readonly property alias next: next
    readonly property alias random: random

    width: 420
    height: 760

    Heading { width: parent.width; text: chooser.title; centered: true }
    Picture {
        id: card

        name: "Card"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 54
        width: 372
        height: 527

        SceneObject {
            id: lock

            name: "Lock"
            anchors.fill: parent
            active: false

            Rectangle { anchors.fill: parent; radius: 20; color: "#90070812" }
            Glyph { anchors.centerIn: parent; width: 140; icon: "padlock" }
        }
    }
    Item {
        y: 596
        width: parent.width
        height: 104
        opacity: random.checked ? 0.35 : 1

        Pager {
            id: pager

            anchors { fill: parent; leftMargin: 64; rightMargin: 64 }
            arrows: false

            CellSpawner {
                id: spawner

                cell: Component {
                    Label {
                        width: pager.pageWidth
                        height: pager.pageHeight
                        fontSize: 24
                        bold: true
                        centered: true
                        fit: true

                        TextCell { stringSourceObject: chooser.listObject; stringVarName: chooser.nameField }
                    }
                }
            }
        }
        CardChooserArrow { id: previous; name: "Button_Previous" + chooser.name; interactable: pager.hasPrevious && !random.checked; rotation: 180 }
        CardChooserArrow { id: next; name: "Button_Next" + chooser.name; anchors.right: parent.right; interactable: pager.hasNext && !random.checked }
    }
    SlideSwitch {
        id: random

        name: "Toggle_Random" + chooser.name
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        text: "Random"
    }
}
