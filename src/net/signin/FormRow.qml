import QtQuick
import Tessaran

// An input field under its caption.
Column {
    property alias caption: caption.text
    readonly property alias field: field

    width: parent.width
    spacing: 6

    Label { id: caption; decoration: true; fontSize: Theme.small; bold: true; color: Theme.gold }
    InputField { id: field; width: parent.width }
}
