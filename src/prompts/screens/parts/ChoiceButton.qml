import QtQuick
import Tessaran

// One of two answers, with a label that the prompt writes.
AnswerButton {
    id: choice

    property alias label: label

    width: 250

    Heading { id: label; anchors { fill: parent; margins: 10 } color: choice.ink; fontSize: 28; centered: true; fit: true }
}
