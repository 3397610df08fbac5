import QtQuick
import Tessaran

ButtonBase {
    id: tile

    property string itemId
    readonly property alias item: item

    name: "PowerUp " + itemId
    width: 220
    height: 270

    InGameItem {
        id: item
        itemId: tile.itemId
        machine: SimpleStateMachine {}
        buyInGameItemState: SimpleState { gameObjects: [price] }
        useInGameItemState: SimpleState { gameObjects: [owned] }
        itemCountText: owned
        itemCostText: cost
        itemImage: picture
        selectionOutline: outline
        canvasGroup: tile
    }

    SceneObject { id: outline; active: false; anchors.fill: parent; Halo { reach: 14; radius: Theme.radius } }
    ButtonFace { button: tile }
    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 150; height: width; source: "InGameItems/" + tile.itemId }
    Heading { x: 8; y: 172; width: parent.width - 16; height: 40; text: tile.text; centered: true; fontSize: 26; fit: true; maxLines: 1 }
    Label { id: owned; active: false; anchors.horizontalCenter: parent.horizontalCenter; y: 218 }
    RowGroup {
        id: price
        active: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 218
        spacing: 8

        Glyph { width: 34; icon: "two-coins" }
        Label { id: cost }
    }
}
