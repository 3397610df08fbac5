import QtQuick
import Tessaran

// The squires' muster: a set of allies rather than a hero.
Modal {
    name: "BuySquireMuster"
    title: "Squire Muster"
    width: 1000
    height: 620

    Row {
        spacing: 36
        Picture { width: 300; height: 300; source: "HeroProfilePics/Ondria"; radius: 150 }
        Label {
            width: 560
            height: 420
            fontSize: 26
            text: "INCLUDES\n•\tThe squires of the muster, who join any hero's deck\n•\tTheir own card backs\n\nUNLOCKS THEM IN:\n•\tVS Friends\n•\tCO-OP\n•\tTraining\n\nBuy it from its place on the expansions page."
        }
    }
}
