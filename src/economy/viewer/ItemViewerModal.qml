import QtQuick
import Tessaran

// One item, large: a preview made for its kind, its details, and what can be done with it.
Modal {
    id: modal

    name: "ItemViewer"
    width: 1600
    height: 900

    UpdateUI_ItemViewer {
        sleeveStates: sleeves.states
        playMatStates: playmats.states
        ultraRareStates: ultraRares.states
        rareCardStates: rares.states
        emoteStates: emotes.states
        avatarStates: avatars.states
        avatarFrameStates: frames.states
        attackFXStates: attacks.states
        recruitFXStates: recruits.states
        physicalStates: physical.states
        arrowButtonStates: arrows
        itemViewer: details
        sleeveImage: sleeve
        menuCards: [cardArt, rareArt]
        playMatImage: playmat
        playMatSideImage: playmatSide
        avatarImages: [avatar]
        avatarFrameImages: [frame]
        emoteImages: [emote]
        physicalImage: box
        emoteSlotButtons: [slot0, slot1, slot2, slot3, slot4, slot5]
        emoteSlotImages: [slot0.picture, slot1.picture, slot2.picture, slot3.picture, slot4.picture, slot5.picture]
        videoPlayers: [attackVideo, recruitVideo]
    }
    ButtonManager_ItemViewer {
        equipButton: equip
        unequipButton: unequip
        burnButton: [burnOne, burnEmote]
        viewInChestShop: toChestShop
        viewInSilverShop: toSilverShop
    }

    // The preview.
    Item {
        id: stage
        width: 860
        height: parent.height

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.well }
        Picture { anchors.fill: parent; source: "UI/Rays"; opacity: 0.25 }

        ItemViewerModalPreviewSet { id: sleeves; Page { name: "sleeve"; Picture { id: sleeve; anchors.centerIn: parent; width: 420; height: 594 } } }
        ItemViewerModalPreviewSet {
            id: playmats
            Page {
                name: "playmat"
                Picture { id: playmat; anchors { fill: parent; margins: 24; bottomMargin: 200 } }
                Picture { id: playmatSide; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 } height: 160; fit: "stretch" }
            }
        }
        ItemViewerModalPreviewSet { id: ultraRares; Page { name: "ultraRare"; Picture { id: cardArt; anchors.centerIn: parent; width: 450; height: 637 } } }
        ItemViewerModalPreviewSet { id: rares; Page { name: "rare"; Picture { id: rareArt; anchors.centerIn: parent; width: 450; height: 637 } } }
        ItemViewerModalPreviewSet { id: emotes; Page { name: "emote"; Picture { id: emote; anchors.centerIn: parent; width: 420; height: 420 } } }
        ItemViewerModalPreviewSet { id: avatars; Page { name: "avatar"; Picture { id: avatar; anchors.centerIn: parent; width: 440; height: 440 } } }
        ItemViewerModalPreviewSet { id: frames; Page { name: "frame"; Picture { id: frame; anchors.centerIn: parent; width: 560; height: 560 } } }
        ItemViewerModalPreviewSet { id: attacks; Page { name: "attack"; Video { id: attackVideo; anchors.centerIn: parent; width: 640; height: 480 } } }
        ItemViewerModalPreviewSet { id: recruits; Page { name: "recruit"; Video { id: recruitVideo; anchors.centerIn: parent; width: 640; height: 480 } } }
        ItemViewerModalPreviewSet { id: physical; Page { name: "box"; Picture { id: box; anchors { fill: parent; margins: 60 } } } }

        SceneObject {
            anchors.fill: parent

            States { id: arrows; fromChildren: true }
            SceneObject { name: "none"; anchors.fill: parent }
            SceneObject { name: "rightOnly"; anchors.fill: parent; ItemViewerModalArrow { forward: true } }
            SceneObject { name: "leftOnly"; anchors.fill: parent; ItemViewerModalArrow { forward: false } }
            SceneObject { name: "both"; anchors.fill: parent; ItemViewerModalArrow { forward: false } ItemViewerModalArrow { forward: true } }
        }
    }

    // The details.
    Item {
        anchors { left: stage.right; leftMargin: 40; right: parent.right; top: parent.top; bottom: parent.bottom }

        ItemViewer {
            id: details
            itemImage: picture
            typeImage: kindIcon
            itemNameText: itemName
            itemRarityText: rarity
            notOwnedText: foundIn
            ownedText: count
            states: actions
            equipedStates: equipping
            equipArea: equipControl
            openInShopButton: goThere
        }

        Row {
            spacing: 20

            Picture { id: picture; width: 150; height: 150 }
            Column {
                width: 470
                spacing: 8

                Label { id: itemName; name: "Text_ItemName"; width: parent.width; height: 60; fontSize: 40; bold: true; fit: true; maxLines: 1 }
                Row {
                    spacing: 10
                    Picture { id: kindIcon; width: 40; height: 40 }
                    Label { id: rarity; name: "Text_Rarity"; width: 420; height: 40; rich: true; fontSize: 22; valign: Text.AlignVCenter; fit: true; maxLines: 1 }
                }
                Label { id: count; name: "Text_Owned"; width: parent.width; fontSize: 26; color: Theme.muted }
            }
        }

        SceneObject {
            y: 200
            width: parent.width
            height: parent.height - 200

            States { id: actions; fromChildren: true; initial: "textOnly" }
            SceneObject {
                name: "equip"; anchors.fill: parent
                Button { id: burnOne; name: "Button_Burn"; y: 200; width: parent.width; text: "Burn one for silver"; icon: "burning-embers" }
            }
            SceneObject {
                name: "burnOnly"; anchors.fill: parent
                Label { width: parent.width; height: 40; fontSize: 22; color: Theme.muted; text: "Put it on your emote wheel, in place of:" }
                Row {
                    y: 50
                    spacing: 10
                    ItemViewerModalEmoteSlot { id: slot0; name: "Button_EmoteSlot0" }
                    ItemViewerModalEmoteSlot { id: slot1; name: "Button_EmoteSlot1" }
                    ItemViewerModalEmoteSlot { id: slot2; name: "Button_EmoteSlot2" }
                    ItemViewerModalEmoteSlot { id: slot3; name: "Button_EmoteSlot3" }
                    ItemViewerModalEmoteSlot { id: slot4; name: "Button_EmoteSlot4" }
                    ItemViewerModalEmoteSlot { id: slot5; name: "Button_EmoteSlot5" }
                }
                Button { id: burnEmote; name: "Button_BurnEmote"; y: 200; width: parent.width; text: "Burn one for silver"; icon: "burning-embers" }
            }
            SceneObject { name: "equipOnly"; anchors.fill: parent }
            SceneObject { name: "textOnly"; anchors.fill: parent }
            SceneObject {
                name: "textAndButton"; anchors.fill: parent
                Button { id: goThere; name: "Button_GoThere"; y: 200; width: parent.width; text: "Take me there"; icon: "treasure-map"; primary: true }
            }
            SceneObject {
                id: equipControl
                y: 100
                width: parent.width
                height: 80

                States { id: equipping; fromChildren: true }
                SceneObject { name: "equip"; anchors.fill: parent; Button { id: equip; name: "Button_Equip"; width: parent.width; text: "Equip"; icon: "check-mark"; primary: true } }
                SceneObject { name: "unequip"; anchors.fill: parent; Button { id: unequip; name: "Button_Unequip"; width: parent.width; text: "Unequip" } }
                SceneObject { name: "equiped"; anchors.fill: parent; Label { anchors.fill: parent; centered: true; valign: Text.AlignVCenter; color: Theme.good; text: "Equipped" } }
                SceneObject { name: "off"; anchors.fill: parent }
            }
            Label { id: foundIn; y: 20; width: parent.width; height: 60; rich: true; fontSize: 26; fit: true; maxLines: 2 }
        }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: 16
            Button { id: toChestShop; name: "Button_ViewInChestShop"; width: 300; text: "Chest shop"; icon: "open-treasure-chest" }
            Button { id: toSilverShop; name: "Button_ViewInSilverShop"; width: 300; text: "Silver shop"; icon: "two-coins" }
        }
    }
}
