import QtQuick
import Tessaran

// The four set-up tabs: a row of slots above the list from which they are filled.
Panel {
    id: picker

    readonly property alias tabs: bar.selection
    readonly property alias specialVillagers: specialVillagers
    readonly property alias unlockVillagers: unlockVillagers
    readonly property alias villagerOffer: villagerOffer

    ChooseHeroesVillains {
        id: choices

        heroSelectionParent: heroes.row; heroContentParent: heroes.list
        villainSelectionParent: villains.row; villainContentParent: villains.list
        henchmenSelectionParent: henchmen.row; henchmenContentParent: henchmen.list
        alliesContentParent: allies
        characterCell: Component { CharacterCell {} }
        henchmenPlayerStates: henchmenCount
        heroesVillainsStates: pages
    }
    States { id: henchmenCount; stateList: [State { sName: "normal" }, State { sName: "extra"; goState: [extraHenchmen] }] }
    States {
        id: villagerOffer

        stateList: [State { sName: "on"; goState: [unlockVillagers] }, State { sName: "off"; goState: [specialVillagers] }]
    }

    TabBar {
        id: bar

        x: 20
        y: 20
        initial: first

        Tab { id: first; name: "Tab_Heroes"; width: 212; title: "Heroes" }
        Tab { name: "Tab_Villains"; width: 212; title: "Villains" }
        Tab { name: "Tab_Henchmen"; width: 212; title: "Henchmen" }
        Tab { name: "Tab_Extras"; width: 212; title: "Extras" }
    }
    SceneObject {
        anchors { fill: parent; margins: 20; topMargin: 100 }

        States { id: pages; fromChildren: true; initial: "Heroes" }

        DeckPickerKind { manager: choices; id: heroes; name: "Heroes"; hint: "Up to 6 heroes make the deck that you recruit from."; clear: "_ResetHeroes" }
        DeckPickerKind { manager: choices; id: villains; name: "Villains"; hint: "Up to 4 groups. A pinned one comes with your foe."; clear: "ResetVillains" }
        DeckPickerKind {
            manager: choices
            id: henchmen

            name: "Henchmen"
            hint: extraHenchmen.active ? "This scheme calls for up to 3 groups." : "Up to 2 groups of lesser foes."
            clear: "ResetHenchmen"

            SceneObject { id: extraHenchmen; active: false }
        }
        Page {
            name: "Extras"

            Heading { y: 6; text: "Allies" }
            Label { y: 54; text: "Each ally that you choose adds a pile to recruit from."; color: Theme.muted; fontSize: 22 }
            GridGroup { id: allies; y: 100; width: parent.width; spacing: 12 }
            Heading { y: 330; text: "Special villagers" }
            Label { y: 378; text: "Villagers who repay their rescuer with an effect of their own."; color: Theme.muted; fontSize: 22 }
            OptionButton { id: specialVillagers; name: "Toggle_SpecialVillagers"; y: 430; text: "Shuffle them in" }
            Button { id: unlockVillagers; name: "Button_UnlockVillagers"; y: 430; text: "Unlock"; icon: "padlock" }
        }
    }
}
