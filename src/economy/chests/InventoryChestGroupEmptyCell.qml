import QtQuick
import Tessaran

// What stands in a rarity's place while it is closed.
Item {
    property alias picture: nullPicture
    property alias rarityName: emptyLabel.text

    width: 250
    height: 280

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { width: 2; color: Theme.line } }
    Picture { id: nullPicture; name: "Image_Chest_Null"; x: 25; y: 10; width: 200; height: 200; opacity: 0.18 }
    // Dimmer than a chest's own name, and still as plain to read as body text on the panel (4.5 : 1).
    Label { id: emptyLabel; y: 238; x: 10; width: parent.width - 20; centered: true; fontSize: 18; color: Theme.muted; opacity: 0.75; maxLines: 1; fit: true }
}
