import QtQuick
import Tessaran

// The shop's front: a door to each of its pages.
MenuScreen {
    id: screen

    component Door: ButtonBase {
        id: door
        property alias picture: art.source
        property alias title: caption.text
        property alias blurb: detail.text

        width: 410
        height: 720
        scale: pressed ? 0.97 : hovered ? 1.02 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Plate { anchors.fill: parent }
        Picture { id: art; x: 20; y: 20; width: parent.width - 40; height: 478; fit: "cover"; radius: Theme.radius }
        Heading { id: caption; y: 520; width: parent.width; centered: true; fontSize: 40 }
        Label { id: detail; x: 28; y: 586; width: parent.width - 56; height: 110; centered: true; fontSize: 22; color: Theme.muted }
    }

    name: "Shop"
    displayName: "Shop"
    description: "Chests, deals, expansions and packs."

    ButtonManager_Shop {
        chestsButton: chests
        dealsButton: deals
        expansionsButton: expansions
        packsButton: packs
    }

    Row {
        anchors { horizontalCenter: screen.area.horizontalCenter; top: screen.area.top; topMargin: 40 }
        spacing: 36

        Door { id: chests; name: "Button_ShopChests"; picture: "Shop/Chests"; title: "Chests"; blurb: "Bundles of chests for gold, each with items it promises." }
        Door { id: deals; name: "Button_ShopDeals"; picture: "Shop/Deals"; title: "Deals"; blurb: "A gift every day, and offers that change with it." }
        Door { id: expansions; name: "Button_ShopExpansions"; picture: "Shop/Expansions"; title: "Expansions"; blurb: "Heroes, masterminds and whole sets, one by one." }
        Door { id: packs; name: "Button_ShopPacks"; picture: "Shop/Packs"; title: "Packs"; blurb: "Open the packs you have won for a surprise." }
    }

}
