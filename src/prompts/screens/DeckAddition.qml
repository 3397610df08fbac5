import QtQuick
import Tessaran

// Cards are shown side by side, gather, and turn over as they join a deck.
Herald {
    id: page

    // How far the cards have gathered, and how far the top one has turned.
    property real gathered: 0
    property real turned: 0

    label.name: "displayText"
    shade: 0.7

    RowGroup {
        name: "Card Grid"
        anchors.centerIn: parent
        opacity: page.gathered < 1 ? 1 : 0

        Repeater { model: 5; DeckAdditionCell { required property int index; place: index; pull: page.gathered } }
    }
    Item {
        anchors.centerIn: parent
        width: 240
        height: 340
        opacity: page.gathered < 1 ? 0 : 1
        transform: Scale { origin.x: 120; xScale: Math.abs(1 - 2 * page.turned) }

        PromptPicture { name: "FlipCard"; height: parent.height }
        Picture { anchors.fill: parent; source: "CardBacks/10000"; radius: 12; active: page.turned > 0.5 }
    }
    ClipPlayer {
        autoPlay: true

        Clip {
            Track { target: page; property: "gathered"; keys: [[0, 0], [1.5, 0], [1.9, 1, "easeInOut"]] }
            Track { target: page; property: "turned"; keys: [[0, 0], [2, 0], [2.4, 1, "easeInOut"]] }
        }
    }
}
