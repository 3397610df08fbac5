import QtQuick
import Tessaran

// Shows one of the states given to `viewer.Init` at a time, above their dots. A swipe or a click turns the page.
SceneObject {
    readonly property alias viewer: pageViewer

    PageDots { id: dots; name: "PageDots"; z: 1; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
    States { id: shown }
    PageViewer { id: pageViewer; pageStates: shown; pageCounter: dots.counter }
}
