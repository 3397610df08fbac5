import QtQuick
import Tessaran

SceneObject {
    id: road
    property alias character: path.character
    property alias title: heading.text
    readonly property var first: one
    readonly property var last: six
    width: 520
    height: 360
    CampaignPath { id: path; pathType: 0 }
    Label { id: heading; x: 150; y: -60; titled: true; outlined: true; fontSize: 44 }
    PathMapConnector { from: one; to: two; z: -1 }
    PathMapConnector { from: two; to: three; z: -1 }
    PathMapConnector { from: three; to: four; z: -1 }
    PathMapConnector { from: four; to: five; z: -1 }
    PathMapConnector { from: five; to: six; z: -1 }
    PathMapPathNode { id: one; x: 0; y: 180 }
    PathMapPathNode { id: two; x: 90; y: 20 }
    PathMapPathNode { id: three; x: 180; y: 180 }
    PathMapPathNode { id: four; x: 270; y: 20 }
    PathMapPathNode { id: five; x: 360; y: 180 }
    PathMapPathNode { id: six; x: 450; y: 20 }
}
