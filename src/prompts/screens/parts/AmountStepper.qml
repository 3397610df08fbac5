import QtQuick
import Tessaran

// An amount between a button that lowers it and one that raises it.
SceneObject {
    id: stepper

    property string caption
    // The component that keeps the amount, and its method that takes +1 or -1.
    property QtObject counter
    property string method
    readonly property alias amount: amount
    readonly property alias more: more
    // Follows the caption.
    readonly property alias note: note

    width: 320
    height: 130

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Label { height: 36; text: stepper.caption; color: Theme.muted; rich: true; valign: Text.AlignVCenter }
        Label { id: note; height: 36; bold: true; valign: Text.AlignVCenter }
    }
    Rectangle { y: 44; width: parent.width; height: 80; radius: Theme.radius; color: Theme.well }
    Button { name: "Less_" + stepper.name; y: 44; width: 80; height: 80; text: "−"; fontSize: 44; Listener { target: stepper.counter; method: stepper.method; argument: -1 } }
    Label { id: amount; x: 80; y: 44; width: 160; height: 80; fontSize: 42; bold: true; centered: true }
    Button { id: more; name: "More_" + stepper.name; x: 240; y: 44; width: 80; height: 80; text: "+"; fontSize: 44; Listener { target: stepper.counter; method: stepper.method; argument: 1 } }
}
