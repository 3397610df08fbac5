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

    LoginBannerFannedCard { spread: banner.spread; place: -2; source: "CardTextures/Far Sight" }
    LoginBannerFannedCard { spread: banner.spread; place: 2; source: "CardTextures/Night Errand" }
    LoginBannerFannedCard { spread: banner.spread; place: -1; source: "CardTextures/Hold the Door" }
    LoginBannerFannedCard { spread: banner.spread; place: 1; source: "CardTextures/Star-Tipped Arrow" }
    LoginBannerFannedCard { spread: banner.spread; source: "CardTextures/First Light" }
}
