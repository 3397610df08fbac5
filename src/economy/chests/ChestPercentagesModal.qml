import QtQuick
import Tessaran

// The odds of each rarity in a chest.
Modal {
    name: "ChestPercentages"
    title: "The odds"
    width: 900
    height: 160 + Theme.gap + table.height

    component Odds: Row {
        property alias caption: captionLabel.text
        property alias figure: figureLabel
        property color tint

        spacing: 20
        Rectangle { width: 24; height: 24; radius: 12; y: 14; color: parent.tint }
        Label { id: captionLabel; width: 420; height: 52; valign: Text.AlignVCenter }
        Label { id: figureLabel; width: 220; height: 52; valign: Text.AlignVCenter; bold: true; align: Text.AlignRight }
    }

    UpdateUI_ChestPercentages { ultraRareText: ultraRare.figure; rareText: rare.figure; uncommonText: uncommon.figure; commonText: common.figure }
    Network_ChestPercentages {}
    ButtonManager_ChestPercentages {}

    Column {
        id: table
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 14

        Label { width: 700; color: Theme.muted; fontSize: 22; text: "Beyond what a chest promises, each item is drawn with these odds." }
        Odds { id: ultraRare; caption: "Ultra rare"; tint: Theme.attack }
        Odds { id: rare; caption: "Rare"; tint: Theme.goldLight }
        Odds { id: uncommon; caption: "Uncommon"; tint: Theme.ranged }
        Odds { id: common; caption: "Common"; tint: Theme.paper }
    }
}
