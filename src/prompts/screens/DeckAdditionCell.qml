import QtQuick
import Tessaran

SceneObject {
    id: cell

    property int place
    property real pull

    name: "cardCell (" + place + ")"
    width: 240
    height: 340

    PromptPicture {
        name: "DebugCard (" + cell.place + ")"
        height: cell.height
        x: ((cell.parent.width - width) / 2 - cell.x) * cell.pull
    }
}
