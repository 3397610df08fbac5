import QtQuick
import Tessaran

// A hero's campaign leg and cards.
Modal {
    name: "BuyHero"
    width: 1600
    height: 900

    Picture { name: "HeroBGImage"; anchors { right: parent.right; top: parent.top; bottom: parent.bottom } width: 700; opacity: 0.35; fit: "cover" }
    Picture { name: "ExpansionLogo"; width: 300; height: 116 }
    Heading { name: "HeroName"; x: 320; y: 24; fontSize: 56 }
    Label { name: "SalePoints"; y: 150; width: 620; height: 480; fontSize: 26 }
    Row { x: 660; y: 0; spacing: 20; Picture { name: "HeroAvatar"; width: 200; height: 200 } Picture { name: "HeroCardSleeve"; width: 142; height: 200 } }
    Row { x: 660; y: 240; spacing: 12; Picture { width: 130; height: 184; name: "HeroCard0" } Picture { width: 130; height: 184; name: "HeroCard1" } Picture { width: 130; height: 184; name: "HeroCard2" } Picture { width: 130; height: 184; name: "HeroCard3" } }
    StorePrices { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
}
