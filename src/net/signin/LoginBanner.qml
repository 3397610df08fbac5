import QtQuick
import Tessaran

// The game's name over a fan of cards, which spreads whenever the banner is shown.
SceneObject {
    id: banner

    property real spread: 1

    width: 940
    height: 940
    onLiveChanged: if (live) deal.restart()

    NumberAnimation { id: deal; target: banner; property: "spread"; from: 0; to: 1; duration: 700; easing.type: Easing.OutBack }

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 720; height: 280; source: "Logos/Core" }
    Label {
        y: 280
        width: parent.width
        centered: true
        titled: true
        outlined: true
        fontSize: 30
        text: "Gather your heroes. Hold the city."
    }

    component FannedCard: Picture {
        // Steps from the middle of the fan.
        property int place

        x: (parent.width - width) / 2 + place * 112 * banner.spread
        y: 400 + place * place * 4 * banner.spread
        width: 310
        height: 439
        transformOrigin: Item.Bottom
        rotation: place * 10 * banner.spread
        color: Qt.darker("white", 1 + Math.abs(place) * 0.12)
    }
    FannedCard { place: -2; source: "CardTextures/Far Sight" }
    FannedCard { place: 2; source: "CardTextures/Night Errand" }
    FannedCard { place: -1; source: "CardTextures/Hold the Door" }
    FannedCard { place: 1; source: "CardTextures/Star-Tipped Arrow" }
    FannedCard { source: "CardTextures/First Light" }
}
