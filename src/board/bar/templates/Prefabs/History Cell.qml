import QtQuick
import Tessaran

SceneObject {
    name: "History Cell"
    width: 160
    height: 30

    HistoryCell {}
    Label { anchors.fill: parent; fontSize: Theme.small; maxLines: 1 }
}
