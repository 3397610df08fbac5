import QtQuick
import Tessaran

// A page of a state machine of these panels, with the text that explains where an item is found.
SceneObject {
    anchors.fill: parent
    Label { name: "Text_Reason"; width: parent.width; height: 120; fontSize: 22 }
}
