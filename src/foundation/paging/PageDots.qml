import QtQuick
import Tessaran

// One dot a page, made by `counter`. The current page's dot is filled.
SceneObject {
    readonly property alias counter: pageCounter

    implicitWidth: dots.width
    implicitHeight: 22

    RowGroup { id: dots; name: "Dots"; spacing: 12 }
    PageCounter {
        id: pageCounter
        pageUI: dots
        pageDotTemplate: Component {
            SceneObject {
                name: "Dot"
                width: 22
                height: 22

                SceneObject {
                    name: "Ring"
                    anchors.fill: parent

                    Rectangle { anchors.fill: parent; radius: 11; color: Theme.well; border { width: 2; color: Theme.edge } }
                }
                Picture { name: "Mark"; active: false; anchors { fill: parent; margins: 4 } solid: true; radius: 7; color: Theme.gold }
            }
        }
    }
}
