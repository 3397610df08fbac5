import QtQuick
import Tessaran

// A page of the map: a landscape, and a road of dots that joins the places set on it in the order given.
Page {
    id: page

    property alias background: land.source
    readonly property alias land: land
    // The centres of the places, in road order.
    property var road: []

    Picture { id: land; name: "Background"; anchors.fill: parent; fit: "cover" }
    Rectangle { anchors.fill: parent; color: "#40070812" }
    Repeater {
        model: page.road.length > 1 ? (page.road.length - 1) * 12 : 0

        Rectangle {
            required property int index
            readonly property int leg: Math.floor(index / 12)
            readonly property real along: (index % 12 + 0.5) / 12
            readonly property var from: page.road[leg]
            readonly property var to: page.road[leg + 1]

            x: from.x + (to.x - from.x) * along - width / 2
            y: from.y + (to.y - from.y) * along - height / 2 + Math.sin(along * Math.PI) * 40
            width: 14
            height: 14
            radius: 7
            color: Theme.goldLight
            opacity: 0.75
            border { width: 2; color: Theme.goldDark }
        }
    }
}
