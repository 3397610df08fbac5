import QtQuick
import Tessaran

// A mastermind with its schemes and the villains it leads.
Modal {
    name: "BuyMasterMind"
    width: 1700
    height: 960

    Picture { name: "BGImage"; anchors.fill: parent; opacity: 0.25; fit: "cover" }
    Picture { name: "ExpansionLogo"; width: 360; height: 140 }
    Heading { name: "Name"; x: 380; y: 30; fontSize: 56 }
    Label { name: "SalePoints"; y: 160; width: 620; height: 430; fontSize: 24 }
    // Clear of the buy buttons below.
    Label { name: "Disclaimer"; y: 600; width: 620; fontSize: 20; color: Theme.muted; maxLines: 2 }
    Picture { name: "MM"; x: 660; y: 0; width: 300; height: 424 }
    Row { x: 980; y: 0; spacing: 12; Picture { width: 130; height: 184; name: "MM0" } Picture { width: 130; height: 184; name: "MM1" } Picture { width: 130; height: 184; name: "MM2" } Picture { width: 130; height: 184; name: "MM3" } }
    Row { x: 980; y: 210; spacing: 12; Picture { width: 130; height: 184; name: "Scheme0" } Picture { width: 130; height: 184; name: "Scheme1" } }
    SceneObject {
        name: "DynamicPosition"
        x: 660 + 90
        y: 440
        width: 900
        height: 190
        Row { spacing: 12; Picture { width: 130; height: 184; name: "Villain0" } Picture { width: 130; height: 184; name: "Villain1" } Picture { width: 130; height: 184; name: "Villain2" } Picture { width: 130; height: 184; name: "Villain3" } Picture { width: 130; height: 184; name: "Villain4" } Picture { width: 130; height: 184; name: "Villain5" } }
    }
    StorePrices { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
}
