import QtQuick
import Tessaran

// The lore browser: an expansion's characters, the chosen one's story, and its cards.
MenuScreen {
    id: screen

    name: "Library"
    displayName: "Library"
    description: "The heroes of Tessaran, their foes and their cards."
    backdrop: "Hall"

    ButtonManager_Lore {
        createWhenShown: true
        content: groups
        heroesLabel: heroes.heading; heroesContainer: heroes.cells; heroesGrid: heroes.grid
        villainsLabel: villains.heading; villainsContainer: villains.cells; villainsGrid: villains.grid
        mastermindsLabel: masterminds.heading; mastermindsContainer: masterminds.cells; mastermindsGrid: masterminds.grid
        henchmenLabel: henchmen.heading; henchmenContainer: henchmen.cells; henchmenGrid: henchmen.grid
        villagersLabel: villagers.heading; villagersContainer: villagers.cells; villagersGrid: villagers.grid
        alliesLabel: allies.heading; alliesContainer: allies.cells; alliesGrid: allies.grid
        labelPadding: 4
        characterCell: Component { LoreCell {} }
        dropDownButton: dropDown
        expansionSelectorPanel: selector
        expansionImage: logo
        iconContainer: portrait
        characterNameText: characterName
        loreContainer: story
        loreText: storyText
        textSlider: textSize
        card1: slot1; card2: slot2; card3: slot3; card4: slot4
        bigCard: enlarged
        rareToggle: rare
        ultraRareToggle: ultraRare
    }

    Panel {
        id: roster
        name: "Roster"
        anchors { left: screen.area.left; top: screen.area.top; bottom: screen.area.bottom }
        width: 560

        Picture {
            id: logo
            name: "ExpansionImage"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            height: 110
        }
        Button {
            id: dropDown
            name: "DropDownButton"
            anchors { left: logo.left; right: logo.right; top: logo.bottom; topMargin: 10 }
            selected: selector.active

            Glyph {
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                width: 26
                icon: "play-button"
                rotation: selector.active ? -90 : 90
            }
        }
        ScrollView {
            name: "Characters"
            anchors { left: logo.left; right: parent.right; top: dropDown.bottom; bottom: parent.bottom }
            anchors { rightMargin: 10; topMargin: 12; bottomMargin: 12 }

            SceneObject {
                id: groups
                name: "Content"
                width: parent.width

                LoreGroup { id: heroes; title: "Heroes" }
                LoreGroup { id: villains; title: "Villains" }
                LoreGroup { id: masterminds; title: "Masterminds" }
                LoreGroup { id: henchmen; title: "Henchmen" }
                LoreGroup { id: villagers; title: "Villagers" }
                LoreGroup { id: allies; title: "Allies" }
            }
        }
        Panel {
            id: selector
            name: "ExpansionSelectorPanel"
            anchors { left: logo.left; right: logo.right; top: dropDown.bottom; topMargin: 8 }
            height: tabs.height + 24
            edge: Theme.gold

            Input_TabSelection {
                spawnParent: tabs
                tabTemplate: Component { Tab { width: tabs.width } }
            }
            ColumnGroup {
                id: tabs
                name: "Tabs"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                spacing: 8
            }
        }
    }

    Panel {
        name: "Story"
        anchors { left: roster.right; right: cards.left; top: roster.top; bottom: roster.bottom }
        anchors { leftMargin: Theme.gap; rightMargin: Theme.gap }

        SceneObject {
            id: portrait
            name: "IconContainer"
            x: 6
            y: 6
            width: 240
            height: width
        }
        Heading {
            id: characterName
            name: "CharacterNameText"
            anchors { left: portrait.right; right: parent.right; top: portrait.top; bottom: portrait.bottom }
            anchors { rightMargin: 24; topMargin: 24; bottomMargin: 24 }
            fontSize: 44
            fit: true
            valign: Text.AlignVCenter
        }
        Plate {
            id: page
            anchors { left: parent.left; right: parent.right; top: portrait.bottom; bottom: textSize.top }
            anchors { margins: 30; topMargin: 0; bottomMargin: 16 }
            topColor: Theme.paper
            bottomColor: Qt.darker(Theme.paper, 1.15)
        }
        ScrollView {
            id: story
            name: "LoreContainer"
            anchors { fill: page; margins: 20; leftMargin: 26; rightMargin: 12 }

            Label { id: storyText; name: "LoreText"; width: parent.width; color: Theme.ink }
        }
        Label {
            id: textSizeCaption
            anchors { left: page.left; verticalCenter: textSize.verticalCenter }
            text: "Text size"
            color: Theme.muted
        }
        Slider {
            id: textSize
            name: "TextSlider"
            anchors { left: textSizeCaption.right; right: page.right; bottom: parent.bottom }
            anchors { leftMargin: Theme.gap; bottomMargin: Theme.gap }
            minValue: 18
            maxValue: 40
            value: Theme.body
        }
    }

    Panel {
        id: cards
        name: "Cards"
        anchors { right: screen.area.right; top: roster.top; bottom: roster.bottom }
        width: 620

        Item {
            id: table
            anchors { fill: parent; margins: Theme.gap; bottomMargin: skins.height + 2 * Theme.gap }
        }
        Grid {
            anchors.centerIn: table
            columns: 2
            spacing: 14

            LoreCardSlot { id: slot1; name: "Card1" }
            LoreCardSlot { id: slot2; name: "Card2" }
            LoreCardSlot { id: slot3; name: "Card3" }
            LoreCardSlot { id: slot4; name: "Card4" }
        }
        LoreCardSlot { id: enlarged; name: "BigCard"; anchors.centerIn: table; height: 780; active: false }
        Row {
            id: skins
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
            height: 52
            spacing: 60

            Toggle { id: rare; name: "RareToggle"; text: "Rare" }
            Toggle { id: ultraRare; name: "UltraRareToggle"; text: "Ultra rare" }
        }
    }
}
