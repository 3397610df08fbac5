import QtQuick
import Tessaran

// One label of an ordering panel.
StageObject {
    id: plate

    property string label

    name: "Plate"
    inWorld: true
    pickable: true
    width: 200
    height: 56

    Heading { z: 1; anchors { fill: parent; leftMargin: 26; rightMargin: 26 } color: Theme.ink; fontSize: 24; centered: true; fit: true; maxLines: 1 }
    Picture { anchors.fill: parent; solid: true; radius: 10 }
    Rectangle { anchors.fill: parent; radius: 10; color: "transparent"; border { width: 3; color: Theme.gold } }
    Glyph { x: 7; anchors.verticalCenter: parent.verticalCenter; width: 17; icon: "play-button"; rotation: 180; color: Theme.goldDark }
    Glyph { x: 176; anchors.verticalCenter: parent.verticalCenter; width: 17; icon: "play-button"; color: Theme.goldDark }

    CurveMovement { id: nudge; axis: "x"; curve: "0:0, 0.25:1, 0.75:-1, 1:0"; distanceMult: 0.08; animationLength: 0.5 }
    SelectionObject { name: plate.label; curveMovement: nudge }
}
