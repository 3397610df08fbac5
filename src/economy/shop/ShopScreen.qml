import QtQuick
import Tessaran

// The shop's front: a door to each of its pages.
MenuScreen {
    id: screen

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

        ShopScreenDoor { id: chests; name: "Button_ShopChests"; picture: "Shop/Chests"; title: "Chests"; blurb: "Bundles of chests for gold, each with items it promises." }
        ShopScreenDoor { id: deals; name: "Button_ShopDeals"; picture: "Shop/Deals"; title: "Deals"; blurb: "A gift every day, and offers that change with it." }
        ShopScreenDoor { id: expansions; name: "Button_ShopExpansions"; picture: "Shop/Expansions"; title: "Expansions"; blurb: "Heroes, masterminds and whole sets, one by one." }
        ShopScreenDoor { id: packs; name: "Button_ShopPacks"; picture: "Shop/Packs"; title: "Packs"; blurb: "Open the packs you have won for a surprise." }
    }
}
