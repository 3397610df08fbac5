import QtQuick
import Tessaran

// The set that is played on a board of its own: its box, what it holds, its people and a few of its cards.
Modal {
    id: modal

    // One line of what the set holds, after a mark.
    component Point: Row {
        property alias text: words.text

        spacing: 14
        Glyph { anchors.verticalCenter: parent.verticalCenter; width: 28; icon: "check-mark"; color: Theme.gold }
        Label { id: words; width: 460; fontSize: 24 }
    }
    // A face of the set, round, with its name below.
    component Member: Column {
        property alias source: face.source
        property alias caption: caption.text

        width: 156
        spacing: 8
        Picture { id: face; anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 140; radius: 70 }
        Label { id: caption; width: parent.width; centered: true; fontSize: 20; bold: true; maxLines: 1; fit: true }
    }
    component SetCard: Picture { width: 118; height: 167; radius: 6 }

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
        Point { text: "Two heroes: Tiberon Stoutheart and Mirelle" }
        Point { text: "The villagers of Zembrith" }
        Point { text: "Two henchmen: Glister Thistles and Pumbly Wickers" }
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
            Member { source: "HeroProfilePics/TiberonStoutheart"; caption: "Tiberon" }
            Member { source: "HeroProfilePics/Mirelle"; caption: "Mirelle" }
            Member { source: "HeroProfilePics/SpecialVillagers"; caption: "Villagers" }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            SetCard { source: "RareThumbnails/Stout Company" }
            SetCard { source: "RareThumbnails/Cursebreaker" }
            SetCard { source: "RareThumbnails/Dewdrop Toll" }
            SetCard { source: "RareThumbnails/Glamour" }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            SetCard { source: "RareThumbnails/Glister Thistles" }
            SetCard { source: "RareThumbnails/Pumbly Wickers" }
        }
    }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 6

        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "The whole set"; fontSize: 22; color: Theme.muted }
        StorePrices {}
    }
}
