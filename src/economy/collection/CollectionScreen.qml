import QtQuick
import Tessaran

// The book of everything collectable: a tab a kind, two facing pages of nine, and what is equipped.
MenuScreen {
    id: screen

    name: "Collection"
    displayName: "Collection"
    description: "Everything you have found, won and bought. Pick an item to look at it, wear it or burn it."

    Inventory {}
    Collection_Avatars {}
    Collection_Emotes {}
    Collection_AvatarFrames {}
    Collection_Sleeves {}
    Collection_Playmats {}
    Collection_RareCards {}
    Collection_UltraRareCards {}
    Collection_AttackFX {}
    Collection_RecruitFX {}
    Collection_Physical {}
    BurnExcess {}
    UpdateUI_Collection {
        leftPageText: leftNumber
        rightPageText: rightNumber
        avatarProgressText: avatars.progress
        avatarFramesProgressText: frames.progress
        emotesProgressText: emotes.progress
        cardSleevesProgressText: sleeves.progress
        playmatsProgressText: playmats.progress
        rareCardsProgressText: rares.progress
        ultraRareCardsProgressText: ultraRares.progress
        attackFXProgressText: attacks.progress
        recruitFXsProgressText: recruits.progress
        avatarEquipedImage: avatars.worn
        avatarFrameEquipedImage: frames.worn
        cardSleeveEquipedImage: sleeves.worn
        playmatEquipedImage: playmats.worn
        attackFXEquipedImage: attacks.worn
        recruitFXEquipedImage: recruits.worn
        ownedTabStates: filter
        navButtonStates: navigation
        equipedFrame: outline
    }
    ButtonManager_Collection {
        tabSelection: tabs.selection
        avatarsButton: avatarsTab
        avatarFramesButton: framesTab
        cardSleevesButton: sleevesTab
        playMatsButton: playmatsTab
        emotesButton: emotesTab
        attackEffectsButton: attacksTab
        recruitEffectsButton: recruitsTab
        rareCardsButton: raresTab
        ultraRareCardsButton: ultraRaresTab
        physicalItemsButton: physicalTab
        showOwnedButton: showOwned
        burnExcessButton: burn
    }
    ButtonManager_Collection_Pages {}

    TabBar {
        id: tabs
        anchors { left: screen.area.left; top: screen.area.top }
        spacing: 6
        initial: avatarsTab
        tab: Tab { fontSize: 20; implicitWidth: 150 }

        Tab { id: avatarsTab; name: "Tab_Avatars"; title: "Avatars"; fontSize: 20; implicitWidth: 150 }
        Tab { id: framesTab; name: "Tab_Frames"; title: "Frames"; fontSize: 20; implicitWidth: 150 }
        Tab { id: sleevesTab; name: "Tab_Sleeves"; title: "Sleeves"; fontSize: 20; implicitWidth: 150 }
        Tab { id: playmatsTab; name: "Tab_Playmats"; title: "Play-mats"; fontSize: 20; implicitWidth: 150 }
        Tab { id: emotesTab; name: "Tab_Emotes"; title: "Emotes"; fontSize: 20; implicitWidth: 150 }
        Tab { id: attacksTab; name: "Tab_AttackFX"; title: "Attacks"; fontSize: 20; implicitWidth: 150 }
        Tab { id: recruitsTab; name: "Tab_RecruitFX"; title: "Recruits"; fontSize: 20; implicitWidth: 150 }
        Tab { id: raresTab; name: "Tab_RareCards"; title: "Rare art"; fontSize: 20; implicitWidth: 150 }
        Tab { id: ultraRaresTab; name: "Tab_UltraRareCards"; title: "Ultra rare"; fontSize: 20; implicitWidth: 150 }
        Tab { id: physicalTab; name: "Tab_Physical"; title: "Boxed"; fontSize: 20; implicitWidth: 150 }
    }

    Panel {
        id: book
        anchors { left: screen.area.left; top: tabs.bottom; topMargin: 20; bottom: screen.area.bottom }
        width: 1500

        Row {
            x: 36
            y: 28
            spacing: 60

            Grid {
                columns: 3
                spacing: 12
                CollectionScreenCollectionSlot { name: "Slot_0" }
                CollectionScreenCollectionSlot { name: "Slot_1" }
                CollectionScreenCollectionSlot { name: "Slot_2" }
                CollectionScreenCollectionSlot { name: "Slot_3" }
                CollectionScreenCollectionSlot { name: "Slot_4" }
                CollectionScreenCollectionSlot { name: "Slot_5" }
                CollectionScreenCollectionSlot { name: "Slot_6" }
                CollectionScreenCollectionSlot { name: "Slot_7" }
                CollectionScreenCollectionSlot { name: "Slot_8" }
            }
            Grid {
                columns: 3
                spacing: 12
                CollectionScreenCollectionSlot { name: "Slot_9" }
                CollectionScreenCollectionSlot { name: "Slot_10" }
                CollectionScreenCollectionSlot { name: "Slot_11" }
                CollectionScreenCollectionSlot { name: "Slot_12" }
                CollectionScreenCollectionSlot { name: "Slot_13" }
                CollectionScreenCollectionSlot { name: "Slot_14" }
                CollectionScreenCollectionSlot { name: "Slot_15" }
                CollectionScreenCollectionSlot { name: "Slot_16" }
                CollectionScreenCollectionSlot { name: "Slot_17" }
            }
        }
        SceneObject {
            id: outline
            active: false

            Rectangle { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { width: 5; color: Theme.gold } }
            Glyph { anchors { right: parent.right; top: parent.top; margins: 8 } width: 40; icon: "check-mark"; color: Theme.gold }
        }
        Rectangle { x: book.width / 2 - 1; y: 28; width: 2; height: 684; color: Theme.line }

        Item {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
            height: 72

            SceneObject {
                anchors.fill: parent

                States { id: navigation; fromChildren: true; initial: "none" }
                SceneObject { name: "none"; anchors.fill: parent }
                SceneObject {
                    name: "right only"; anchors.fill: parent
                    CollectionScreenPageTurn { anchors.right: parent.right; name: "Button_PageRight"; icon: "next-button"; pages: 2 }
                }
                SceneObject {
                    name: "left only"; anchors.fill: parent
                    CollectionScreenPageTurn { name: "Button_PageLeft"; icon: "previous-button"; pages: -2 }
                }
                SceneObject {
                    name: "both"; anchors.fill: parent
                    CollectionScreenPageTurn { name: "Button_PageLeft"; icon: "previous-button"; pages: -2 }
                    CollectionScreenPageTurn { anchors.right: parent.right; name: "Button_PageRight"; icon: "next-button"; pages: 2 }
                }
            }
            Row {
                anchors.centerIn: parent
                spacing: 16

                Label { text: "Pages"; color: Theme.muted; height: 72; valign: Text.AlignVCenter }
                Label { id: leftNumber; name: "Text_LeftPage"; bold: true; height: 72; valign: Text.AlignVCenter }
                Label { text: "and"; color: Theme.muted; height: 72; valign: Text.AlignVCenter }
                Label { id: rightNumber; name: "Text_RightPage"; bold: true; height: 72; valign: Text.AlignVCenter }
            }
        }
    }

    Panel {
        anchors { left: book.right; leftMargin: 28; right: screen.area.right; top: book.top; bottom: screen.area.bottom }

        Heading { x: 24; y: 16; text: "Worn"; fontSize: 32 }
        Column {
            x: 20
            y: 70
            width: parent.width - 40
            spacing: 4

            CollectionScreenKindRow { id: avatars; caption: "Avatars" }
            CollectionScreenKindRow { id: frames; caption: "Frames" }
            CollectionScreenKindRow { id: sleeves; caption: "Sleeves" }
            CollectionScreenKindRow { id: playmats; caption: "Play-mats" }
            CollectionScreenKindRow { id: attacks; caption: "Attacks" }
            CollectionScreenKindRow { id: recruits; caption: "Recruits" }
            CollectionScreenKindRow { id: emotes; caption: "Emotes"; wears: false }
            CollectionScreenKindRow { id: rares; caption: "Rare art"; wears: false }
            CollectionScreenKindRow { id: ultraRares; caption: "Ultra rare"; wears: false }
        }
        Column {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
            spacing: 10

            SceneObject {
                width: parent.width
                height: 44

                States { id: filter; fromChildren: true; initial: "Owned" }
                SceneObject { name: "Owned"; anchors.fill: parent; Label { anchors.fill: parent; centered: true; valign: Text.AlignVCenter; fontSize: 18; color: Theme.muted; text: "What you lack is dimmed." } }
                SceneObject { name: "Not Owned"; anchors.fill: parent; Label { anchors.fill: parent; centered: true; valign: Text.AlignVCenter; fontSize: 18; color: Theme.muted; text: "All shown in full." } }
            }
            Button { id: showOwned; name: "Button_ShowOwned"; width: parent.width; text: "Dim or show"; icon: "padlock"; fontSize: 22 }
            Button { id: burn; name: "Button_BurnExcess"; width: parent.width; text: "Burn spares"; icon: "burning-embers"; fontSize: 22 }
        }
    }
}
