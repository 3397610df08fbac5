import QtQuick
import Tessaran

Button {
    id: tab
    property QtObject tabButtons
    property string tier
    readonly property alias mark: mark
    name: "Tab_" + tier
    width: 128
    height: 56
    fontSize: 20
    Listener { target: tabButtons; method: "OpenTabState"; argument: tab.tier }
    SceneObject { id: mark; name: "Selected"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 6; active: false; Rectangle { anchors.fill: parent; radius: 3; color: Theme.gold } }
}
