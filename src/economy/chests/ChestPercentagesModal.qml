import QtQuick
import Tessaran

// The odds of each rarity in a chest.
Modal {
    name: "ChestPercentages"
    title: "The odds"
    width: 900
    height: 160 + Theme.gap + table.height

    UpdateUI_ChestPercentages { ultraRareText: ultraRare.figure; rareText: rare.figure; uncommonText: uncommon.figure; commonText: common.figure }
    Network_ChestPercentages {}
    ButtonManager_ChestPercentages {}

    Column {
        id: table
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 14

        Label { width: 700; color: Theme.muted; fontSize: 22; text: "Beyond what a chest promises, each item is drawn with these odds." }
        ChestPercentagesModalOdds { id: ultraRare; caption: "Ultra rare"; tint: Theme.attack }
        ChestPercentagesModalOdds { id: rare; caption: "Rare"; tint: Theme.goldLight }
        ChestPercentagesModalOdds { id: uncommon; caption: "Uncommon"; tint: Theme.ranged }
        ChestPercentagesModalOdds { id: common; caption: "Common"; tint: Theme.paper }
    }
}
