import QtQuick
import Tessaran

Column {
    id: number
    property QtObject editorManager

    property alias caption: caption.text
    property alias field: input
    property string fieldName
    property string method

    width: (parent.width - Theme.gap) / 2
    spacing: 6

    LevelEditorScreenCaption { id: caption }
    InputField { id: input; name: number.fieldName; width: parent.width; numeric: true; characterLimit: 3; Listener { event: "onEndEdit"; target: editorManager; method: number.method } }
}
