import QtQuick
import Tessaran

// Every item that a chest can hold. A tap looks at one.
Modal {
    name: "ChestContents"
    title: "What a chest can hold"
    width: 1500
    height: 900

    UpdateUI_ChestContents { itemsContentParent: items }

    ScrollView {
        anchors.fill: parent
        GridGroup { id: items; name: "ItemsContentParent"; width: parent.width; spacing: 16 }
    }
}
