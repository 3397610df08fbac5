import QtQml as Qml
import QtQuick
import Tessaran

InputFieldBase {
    id: field

    property string placeholder
    property alias characterLimit: input.maximumLength
    property bool numeric: false
    property int fontSize: Theme.body

    implicitWidth: 480
    implicitHeight: 64
    opacity: interactable ? 1 : 0.45
    editor: input

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.well
        border { width: 2; color: input.activeFocus ? Theme.gold : field.hovered ? Theme.edge : Theme.line }
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
        enabled: field.interactable
        clip: contentWidth > width
        text: field.text
        color: Theme.paper
        selectionColor: Theme.goldDark
        selectByMouse: true
        font { family: Theme.textFont; pixelSize: field.fontSize }
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        validator: RegularExpressionValidator { regularExpression: field.numeric ? /-?[0-9]*/ : /.*/ }
        onTextEdited: field.SetText(text)
        onAccepted: field.NoteSubmitted()
        onEditingFinished: field.NoteEditEnded()
        onActiveFocusChanged: if (activeFocus) field.Select()

        // The caret blinks for a while after each change and then stays lit, so that a form left alone draws nothing.
        cursorDelegate: Rectangle {
            id: caret

            property int flips: 0

            width: Math.max(2, input.cursorRectangle.width)
            height: input.cursorRectangle.height
            color: input.color
            visible: input.activeFocus && flips % 2 === 0

            Qml.Timer {
                interval: Qt.styleHints.cursorFlashTime / 2 // qmllint disable
                repeat: true
                running: input.activeFocus && caret.flips < 20 && interval > 0
                onTriggered: ++caret.flips
            }
            Connections {
                target: input
                function onCursorPositionChanged() { caret.flips = 0 }
                function onTextChanged() { caret.flips = 0 }
                function onActiveFocusChanged() { caret.flips = 0 }
            }
        }
    }
    Label {
        decoration: true
        anchors.fill: input
        visible: field.text === ""
        text: field.placeholder
        color: Theme.muted
        opacity: 0.7
        fontSize: field.fontSize
        valign: Text.AlignVCenter
        maxLines: 1
    }
}
