import QtQuick
import Tessaran

// A line of the vendor's wares: the icon of the item's kind, tinted by its rarity, and its name.
ButtonBase {
    id: button
    width: parent ? parent.width : 600
    height: 64

    Rectangle { anchors.fill: parent; radius: 10; color: button.hovered ? "#22ffffff" : Theme.well }
    Picture { id: icon; x: 12; y: 10; width: 44; height: 44 }
    Label { id: title; x: 70; width: parent.width - 80; height: 64; valign: Text.AlignVCenter; fontSize: 22; maxLines: 1; fit: true }
    Picture { id: hiddenPicture; visible: false }
    ChestContentCell { nameText: title; picture: hiddenPicture; typeIcon: icon; button: button }
}
