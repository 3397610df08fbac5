import QtQuick
import Tessaran

// The table as the main camera sees it: the anchors that cards rest on, and what is printed round them.
Camera {
    id: table

    readonly property real cityZ: 5.25
    readonly property real hqZ: 1.05
    readonly property real leftX: -9.5
    readonly property real rightX: 8.9
    readonly property color ink: whiteText.active ? "white" : Theme.paper

    function spot(x: real, z: real): vector3d { return Qt.vector3d(x, 0.5, z) }
    function slotX(slot: int): real { return 5.4 - 2.9 * slot }

    name: "Main Camera"
    main: true
    linkedTo: "MobileUIManager.main"

    CameraShake { intensity: 0.035; decay: 0.002 }

    TableCitySlot { localPosition: table.spot(table.slotX(0), table.cityZ) }
    TableCitySlot { localPosition: table.spot(table.slotX(1), table.cityZ) }
    TableCitySlot { localPosition: table.spot(table.slotX(2), table.cityZ) }
    TableCitySlot { localPosition: table.spot(table.slotX(3), table.cityZ) }
    TableCitySlot { localPosition: table.spot(table.slotX(4), table.cityZ) }
    TableHQSlot { localPosition: table.spot(table.slotX(0), table.hqZ) }
    TableHQSlot { localPosition: table.spot(table.slotX(1), table.hqZ) }
    TableHQSlot { localPosition: table.spot(table.slotX(2), table.hqZ) }
    TableHQSlot { localPosition: table.spot(table.slotX(3), table.hqZ) }
    TableHQSlot { localPosition: table.spot(table.slotX(4), table.hqZ) }

    StageObject { id: mastermindSlot; linkedTo: "Gameboard.mastermindSlot"; localPosition: table.spot(table.leftX, 5.82) }
    StageObject { id: schemeSlot; linkedTo: "Gameboard.schemeSlot"; localPosition: table.spot(table.leftX, 3.2) }
    StageObject { id: officerSlot; name: "OfficerSlot"; linkedTo: "Gameboard.officerSlot"; localPosition: table.spot(table.leftX, 0.56) }
    StageObject { linkedTo: "Gameboard.mastermindGameOverSlot"; localPosition: Qt.vector3d(0, 6, 0) }
    StageObject { linkedTo: "Gameboard.handSlot, MobileUIManager.handSlot"; localPosition: table.spot(0, -4.35) }
    StageObject { linkedTo: "Gameboard.playedSlot"; localPosition: table.spot(-6.4, -2.4) }
    StageObject { id: deckSlot; linkedTo: "Gameboard.deckSlot"; localPosition: table.spot(table.leftX, -3.2) }
    StageObject { id: discardSlot; linkedTo: "Gameboard.discardSlot"; localPosition: table.spot(table.rightX, -2.65) }
    StageObject {
        localPosition: discardSlot.localPosition

        // Whichever seat is the local one, its cards go to this same pile.
        PositionStates { linkedTo: "Gameboard.addToDiscardParent" }
        StageObject { linkedTo: "Gameboard.addToDiscardSlot" }
    }
    // Allies return here, onto the button that shows their piles.
    StageObject {
        linkedTo: "Gameboard.stackSlot"
        localPosition: alliesButton.at
        width: 120
        height: 60

        Particles { linkedTo: "Gameboard.alliesParticles"; anchors.fill: parent; autoPlay: false; color: Theme.goldLight; count: 30; speed: 320; drag: 3 }
    }

    SharedDeck {
        name: "Villain Deck"
        linkedTo: "Gameboard.villainDeckSlot"
        machine.linkedTo: "Gameboard.villainDeckStates"
        localPosition: table.spot(table.rightX, table.cityZ)
        back: "CardBacks/Villain"
        icon: "crowned-skull"
    }
    SharedDeck {
        name: "Hero Deck"
        linkedTo: "Gameboard.hqDeckSlot"
        machine.linkedTo: "Gameboard.hqDeckStates"
        topCard.linkedTo: "GameState.cardBacks"
        localPosition: table.spot(table.rightX, table.hqZ)
        icon: "round-star"
    }

    SceneObject {
        name: "Allies"

        States {
            linkedTo: "Gameboard.allyStates"
            initial: "off"
            stateList: [State { sName: "off" }, State { sName: "on"; goState: [allyCounters] }]
        }
        SceneObject {
            id: allyCounters

            function corner(pile: int): vector3d { return Qt.vector3d(table.slotX(4 - pile) - 0.9, 0.8, table.hqZ - 1.4) }

            AllyCounter { linkedTo: "Gameboard.allyPileUIObjects"; localPosition: allyCounters.corner(0) }
            AllyCounter { linkedTo: "Gameboard.allyPileUIObjects"; localPosition: allyCounters.corner(1) }
            AllyCounter { linkedTo: "Gameboard.allyPileUIObjects"; localPosition: allyCounters.corner(2) }
            AllyCounter { linkedTo: "Gameboard.allyPileUIObjects"; localPosition: allyCounters.corner(3) }
            AllyCounter { linkedTo: "Gameboard.allyPileUIObjects"; localPosition: allyCounters.corner(4) }
        }
    }

    // The felt lies below every card, enlarged so that it lines up with the anchors. Its origin is the table's centre.
    StageObject {
        name: "Felt"
        localPosition: Qt.vector3d(0, 0.1, 0)
        zoom: 14.9 / 14.5

        CardRow {
            at: table.spot(table.slotX(2), table.cityZ)
            tint: "#8a2f45"
            ink: table.ink
            icons: ["medieval-gate", "wheat", "pine-tree", "stone-bridge", "mountains"]
            captions: ["Gate", "Fields", "Forest", "Bridge", "Mountains"]
        }
        CardRow {
            at: table.spot(table.slotX(2), table.hqZ)
            tint: allyCounters.active ? Theme.recruit : Theme.cost
            icons: Array(5).fill(allyCounters.active ? "three-friends" : "round-star")
        }
        FeltItem { at: mastermindSlot.localPosition; CardWell { anchors.centerIn: parent; width: 170; height: 242; icon: "crowned-skull" } }
        FeltItem { at: schemeSlot.localPosition; CardWell { anchors.centerIn: parent; width: 170; height: 242; icon: "scroll-unfurled" } }

        SceneObject {
            name: "GameBoard Text"

            // Every play-mat is dark, so both looks are light.
            States { initial: "Black"; stateList: [State { sName: "White"; goState: [whiteText] }, State { sName: "Black" }] }
            SceneObject { id: whiteText }
            FeltItem {
                at: table.spot(table.rightX, table.cityZ - 2.08)
                Label { linkedTo: "Gameboard.villainCardsLeftTxt"; anchors.centerIn: parent; color: table.ink; fontSize: 31 }
            }
            FeltItem {
                at: table.spot(table.rightX, table.hqZ - 2.08)
                Label { linkedTo: "Gameboard.hqCardsLeftTxt"; anchors.centerIn: parent; color: table.ink; fontSize: 31 }
            }
        }

        FeltItem {
            id: alliesButton
            at: table.spot(table.leftX, -1.3)
            width: 196
            height: 80

            SceneObject { linkedTo: "CanAttackRecruit.mayorGlow"; active: false; anchors.fill: parent; Halo { color: "#ffc83c"; radius: 14 } }
            SceneObject { linkedTo: "CanAttackRecruit.mayorGlowRed"; active: false; anchors.fill: parent; Halo { color: "#ff4636"; radius: 14 } }
            Button {
                name: "Button_Allies"
                linkedTo: "UIGameButtons.alliesSelectionButton"
                anchors.fill: parent
                text: allyCounters.active ? "Heroes" : "Allies"
                selected: allyCounters.active
                fontSize: 34
            }
        }
        OwnPiles { deckAt: deckSlot.localPosition; discardAt: discardSlot.localPosition; ink: table.ink }
        RealityShiftMarker { at: table.spot(4.55, -1.4) }
        TutorialHighlights { table: table }
    }
}
