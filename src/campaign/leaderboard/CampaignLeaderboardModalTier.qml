import QtQuick
import Tessaran

SceneObject {
    id: tierRow
    property QtObject tabButtons
    property string tier
    property string title
    readonly property alias range: range
    readonly property alias reward: reward
    width: 600
    height: 92
    Panel { anchors.fill: parent }
    Button { name: "Button_Tier_" + tierRow.tier; anchors.fill: parent; bare: true; Listener { target: tabButtons; method: "OpenTabState"; argument: tierRow.tier } }
    Label { x: 20; y: 12; text: parent.title; titled: true; fontSize: 24 }
    Label { id: range; x: 20; y: 50; fontSize: 20; color: Theme.muted }
    Picture {
        id: reward
        x: 500
        y: 10
        width: 72
        height: 72
        SceneObject { name: "Reached"; anchors.fill: parent; active: false; Glyph { anchors { right: parent.right; bottom: parent.bottom } width: 28; icon: "check-mark"; color: Theme.good } }
        SceneObject { name: "Badge"; x: -40; y: 40; width: 60; height: 30; active: false; Label { name: "amountText"; fontSize: 18; bold: true } }
    }
}
