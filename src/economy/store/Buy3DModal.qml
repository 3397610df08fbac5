import QtQuick
import Tessaran

// The set that is played on a board of its own: its box, what it holds, its people and a few of its cards.
Modal {
    id: modal

    name: "Buy3D"
    title: "The Curse Of Zembrith"
    width: 1500
    height: 880

    Picture { anchors { right: parent.right; top: parent.top; bottom: parent.bottom } width: 640; source: "Characters/Mirelle"; opacity: 0.16; fit: "cover" }
    Picture { id: box; width: 330; height: 467; radius: 10; source: "Expansions/The Curse of Zembrith" }

    Column {
        id: about
        x: box.width + 40
        width: 500
        spacing: 14

        Label { width: parent.width; fontSize: 24; text: "A cursed land, its heroes and its villains, played on a board of its own." }
        Heading { text: "Includes"; fontSize: 28 }
        Buy3DModalPoint { text: "Two heroes: Tiberon Stoutheart and Mirelle" }
        Buy3DModalPoint { text: "The villagers of Zembrith" }
        Buy3DModalPoint { text: "Two henchmen: Glister Thistles and Pumbly Wickers" }
        Heading { text: "Unlocks the set in"; fontSize: 28 }
        Label { width: parent.width; fontSize: 24; color: Theme.muted; text: "VS Friends  ·  CO-OP  ·  Training" }
    }

    Column {
        anchors { right: parent.right; top: parent.top }
        width: 510
        spacing: 14

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            Buy3DModalMember { source: "HeroProfilePics/TiberonStoutheart"; caption: "Tiberon" }
            Buy3DModalMember { source: "HeroProfilePics/Mirelle"; caption: "Mirelle" }
            Buy3DModalMember { source: "HeroProfilePics/SpecialVillagers"; caption: "Villagers" }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Buy3DModalSetCard { source: "RareThumbnails/Stout Company" }
            Buy3DModalSetCard { source: "RareThumbnails/Cursebreaker" }
            Buy3DModalSetCard { source: "RareThumbnails/Dewdrop Toll" }
            Buy3DModalSetCard { source: "RareThumbnails/Glamour" }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Buy3DModalSetCard { source: "RareThumbnails/Glister Thistles" }
            Buy3DModalSetCard { source: "RareThumbnails/Pumbly Wickers" }
        }
    }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 6

        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "The whole set"; fontSize: 22; color: Theme.muted }
        StorePrices {}
    }
}
