import QtQuick
import Tessaran

// The player's packs, the reveal of what one holds, and the codes of physical products.
Modal {
    id: modal

    name: "BuyPacks"
    title: "Your packs"
    width: 1500
    height: 960

    PlayerOpenPack {
        packItemStates: itemStates
        packMenuStates: menuStates
        rarityStates: rarities
        typeStates: kinds
        pack: closedPack
        packPicture: closedPackPicture
        revealedItem: revealed
        itemPicture: revealedPicture
        tapText: tapHint
        lightCircle: circle
        viewInCollectionsButton: toCollection
        openAnotherPackButton: another
        openAnotherPackText: anotherText
        rarityGroup: rarityBadge
        lightOverlay: light
        silverText: silverAmount
        goldText: goldAmount
        heroPieceText: pieceAmount
        packCountTexts: [bronze.countLabel, silver.countLabel, gold.countLabel]
        lightSprites: ["UI/Pack_Light_0", "UI/Pack_Light_1", "UI/Pack_Light_2", "UI/Pack_Light_3"]
        packSprites: ["Rewards/bronze_pack", "Rewards/silver_pack", "Rewards/gold_pack"]
    }

    SceneObject {
        anchors.fill: parent

        States { id: menuStates; fromChildren: true; initial: "OpenPacks" }
        SceneObject {
            name: "OpenPacks"
            anchors.fill: parent

            SceneObject {
                anchors.fill: parent

                States { id: packStates; fromChildren: true; initial: "open"; linkedTo: "Inventory.packInventoryStates" }
                SceneObject {
                    name: "open"
                    anchors.fill: parent
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 60
                        PacksModalPackButton { id: bronze; name: "Button_BronzePack"; picture: "Rewards/bronze_pack"; caption: "Bronze"; packType: "bronze_pack"; linkedTo: "Inventory.buttons" }
                        PacksModalPackButton { id: silver; name: "Button_SilverPack"; picture: "Rewards/silver_pack"; caption: "Silver"; packType: "silver_pack"; linkedTo: "Inventory.buttons" }
                        PacksModalPackButton { id: gold; name: "Button_GoldPack"; picture: "Rewards/gold_pack"; caption: "Gold"; packType: "gold_pack"; linkedTo: "Inventory.buttons" }
                    }
                }
                SceneObject { name: "openPackLoading"; anchors.fill: parent; Spinner { anchors.centerIn: parent } }
            }
            Button { id: codes; name: "Button_Codes"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 420; text: "My codes"; icon: "ticket"; Listener { target: menuStates; method: "OpenState"; argument: "Codes" } }
        }
        SceneObject {
            name: "PlayerOpenPack"
            anchors.fill: parent

            Picture { id: light; anchors.centerIn: parent; width: 900; height: 900; opacity: 0.9 }
            SceneObject {
                id: circle
                anchors.centerIn: parent
                width: 820
                height: 820
                active: false
                Picture { anchors.fill: parent; source: "UI/Rays"; RotationAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: circle.live } }
            }
            ButtonBase {
                id: closedPack
                name: "Button_Pack"
                anchors.centerIn: parent
                width: 380
                height: 532
                Picture { id: closedPackPicture; anchors.fill: parent }
                Listener { call: "PlayerOpenPack.TapCard" }
                ClipPlayer { Clip { name: "PackOpenShake"; Track { target: closedPackPicture; property: "rotation"; keys: [[0, 0], [0.06, -5], [0.12, 5], [0.18, -3], [0.24, 0]] } Track { target: closedPackPicture; property: "scale"; keys: [[0, 1], [0.1, 1.08], [0.24, 1]] } } }
            }
            Label { id: tapHint; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } text: "Tap the pack to open it"; fontSize: 32; color: Theme.goldLight; outlined: true }

            SceneObject {
                id: revealed
                // Above the buttons, with the kind's label under the badge.
                anchors { centerIn: parent; verticalCenterOffset: -60 }
                width: 560
                height: 620
                active: false

                ClipPlayer { Clip { Track { property: "scale"; keys: [[0, 0.2], [0.3, 1.1], [0.45, 1]] } } }
                Picture { id: revealedPicture; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } width: 420; height: 500 }
                SceneObject {
                    anchors.fill: parent
                    States { id: itemStates; fromChildren: true }
                    SceneObject { name: "Card"; anchors.fill: parent }
                    SceneObject { name: "Playmat"; anchors.fill: parent }
                    SceneObject { name: "UltraRareCard"; anchors.fill: parent }
                    SceneObject { name: "RareCard"; anchors.fill: parent }
                    SceneObject { name: "Emote"; anchors.fill: parent }
                    SceneObject { name: "Avatar"; anchors.fill: parent }
                    SceneObject { name: "GameCode"; anchors.fill: parent }
                    SceneObject { name: "Expansions"; anchors.fill: parent }
                    SceneObject { name: "Silver"; anchors.fill: parent; Label { id: silverAmount; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 } fontSize: 64; bold: true; outlined: true } }
                    SceneObject { name: "Gold"; anchors.fill: parent; Label { id: goldAmount; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 } fontSize: 64; bold: true; color: Theme.goldLight; outlined: true } }
                    SceneObject { name: "HeroPiece"; anchors.fill: parent; Label { id: pieceAmount; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 } fontSize: 64; bold: true; outlined: true } }
                }
                SceneObject {
                    id: rarityBadge
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 500
                    height: 100
                    active: false

                    States { id: rarities; fromChildren: true }
                    PacksModalRarityBadge { name: "0"; caption: "Ultra Rare"; tint: Theme.attack }
                    PacksModalRarityBadge { name: "1"; caption: "Rare"; tint: Theme.magic }
                    PacksModalRarityBadge { name: "2"; caption: "Uncommon"; tint: Theme.ranged }
                    PacksModalRarityBadge { name: "3"; caption: "Common"; tint: Theme.line }
                    SceneObject {
                        anchors { left: parent.left; right: parent.right; top: parent.bottom }
                        height: 40
                        States { id: kinds; fromChildren: true }
                        PacksModalKindLabel { name: "Sleeve" }
                        PacksModalKindLabel { name: "Playmat" }
                        PacksModalKindLabel { name: "Card" }
                        PacksModalKindLabel { name: "Emote" }
                        PacksModalKindLabel { name: "Avatar" }
                        PacksModalKindLabel { name: "PhysicalCode"; caption: "Physical product" }
                        PacksModalKindLabel { name: "Expansion" }
                        PacksModalKindLabel { name: "Silver" }
                        PacksModalKindLabel { name: "Gold" }
                        PacksModalKindLabel { name: "HeroPiece"; caption: "Hero pieces" }
                    }
                }
            }
            Row {
                anchors { right: parent.right; bottom: parent.bottom }
                spacing: 16
                Button { id: toCollection; name: "Button_ViewInCollection"; width: 330; text: "See it"; icon: "card-random"; active: false }
                Button { id: another; name: "Button_OpenAnother"; width: 480; icon: "poker-hand"; text: anotherText.text; fontSize: 24; Label { id: anotherText; active: false } Listener { call: "PlayerOpenPack._OpenAnotherPack" } }
                Button { name: "Button_PackDone"; width: 200; text: "Done"; primary: true; Listener { call: "PlayerOpenPack._Close" } }
            }
        }
        SceneObject {
            name: "Codes"
            anchors.fill: parent

            PhysicalCodeMenu { couponCell: couponCell; cellParent: couponList }
            Component {
                id: couponCell
                SceneObject {
                    width: couponList.width
                    height: 110
                    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.well }
                    Picture { id: couponPicture; x: 12; y: 10; width: 90; height: 90 }
                    Label { id: couponName; x: 120; y: 12; width: 500; fontSize: 26; bold: true }
                    Label { id: couponCode; x: 120; y: 56; width: 700; fontSize: 30; color: Theme.goldLight }
                    CouponCell { codeText: couponCode; nameText: couponName; picture: couponPicture }
                }
            }
            ScrollView {
                anchors { fill: parent; bottomMargin: 100 }
                emptyText: "Physical products that you find in packs come with a code, which is kept here."
                ColumnGroup { id: couponList; width: parent.width; spacing: 12 }
            }
            Button { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 420; text: "Back to packs"; Listener { target: menuStates; method: "OpenState"; argument: "OpenPacks" } }
        }
    }
}
