import QtQuick
import Tessaran

Row {
    id: line

    property alias label: caption.text
    property alias field: input
    property alias button: go
    property string fieldName
    property string buttonName

    spacing: 20

    Label { id: caption; width: 200; height: 64; valign: Text.AlignVCenter }
    InputField { id: input; name: line.fieldName; width: 260; numeric: true; characterLimit: 4 }
    Button { id: go; name: line.buttonName; width: 260; height: 64; text: "Set"; fontSize: 24 }
}
