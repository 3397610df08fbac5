import QtQuick
import Tessaran

// Everything that the side panel can say about a card, most pressing first.
ColumnGroup {
    // The panel's states that lie outside this column.
    property alias otherStates: lines.stateList
    readonly property bool showsVillainDeck: villainDeck.active

    spacing: 10

    States { id: lines; linkedTo: "MobileUIManager.machine"; fromChildren: true }

    CardNotesRefusal { name: "cantAttack"; textName: "cantAttackText" }
    CardNotesRefusal { name: "cantRecruit"; textName: "cantRecruitText" }

    CardNotesFact { name: "tacticsCount"; titleName: "tacticsCountText" }
    CardNotesFact { name: "evilWinsCount"; textName: "evilWinsDescription" }
    CardNotesFact { name: "schemeTwistCount"; text: "Every Scheme Twist from the villain deck advances the scheme." }
    CardNotesFact { name: "heroDeckCount"; titleLabel.linkedTo: "Gameboard.hqCardsLeftTxt" }
    CardNotesFact { name: "villainDeckCount"; titleLabel.linkedTo: "Gameboard.villainCardsLeftTxt" }
    CardNotesFact { name: "villagerCount"; titleName: "villagerCountText" }
    CardNotesFact { name: "capturedCardTitle"; title: "Captured hero"; text: "Defeat this villain to gain the hero." }
    SceneObject {
        name: "capturedCard"
        width: parent.width
        height: 200

        Picture { anchors.fill: parent; CardTexture { linkedTo: "MobileUIManager.capturedCard" } }
    }

    PanelNote { name: "evilTwin"; title: "Evil twin"; text: "A villain of the same name has escaped, which makes this one stronger." }
    PanelNote { name: "ambush"; title: "Ambush"; text: "Takes effect when this villain enters the city." }
    PanelNote { name: "fight"; title: "Fight"; text: "Takes effect when you defeat this villain." }
    PanelNote { name: "escape"; title: "Escape"; text: "Takes effect if this villain is pushed out of the city." }
    PanelNote { name: "feast"; title: "Feast"; text: "Devours the top card of a deck: that card is KO'd." }
    PanelNote { name: "portal"; title: "Portal"; text: "Jumps ahead to the empty city space nearest the exit." }
    PanelNote { name: "incandescenator"; title: "Incandescenator"; text: "Counts the heroes of one class in the Guild Hall: the more, the stronger." }
    PanelNote { name: "flying"; title: "Flying"; text: "When you recruit this hero, you may put it on top of your deck." }
    PanelNote { name: "focus"; title: "Focus"; text: "Once this card is played, select it and pay <sprite=9> for its effect, as often as you like." }
    PanelNote { name: "teleport"; title: "Teleport"; text: "Instead of playing this card, you may set it aside to join your next hand." }
    PanelNote { name: "rest"; title: "Rest"; text: "A Wound cannot be played. If you neither fight nor recruit this turn, you may rest as you end it, and KO every Wound in your hand." }

    PanelNote { name: "Villager"; title: "Villager"; text: "Defeat the captor to rescue it, for 1 victory point." }
    PanelNote { name: "Town Crier"; title: "Town Crier"; text: "When rescued: you may move a villain to a neighbouring space." }
    PanelNote { name: "Clockmaker"; title: "Clockmaker"; text: "When rescued: copy one of your <sprite=0> cards." }
    PanelNote { name: "Herbalist"; title: "Herbalist"; text: "When rescued: you may KO a Wound from your hand or discard pile." }
    PanelNote { name: "Card Sharp"; title: "Card Sharp"; text: "When rescued: guess whether your top card costs 0, and draw it if you are right." }
    PanelNote { name: "Stargazer"; title: "Stargazer"; text: "When rescued: name a hero. If it is among your top three cards, you draw one of them." }

    PanelNote { name: "attackInfo"; title: "Attack"; text: "Spend <sprite=10> equal to the red number to defeat this villain." }
    PanelNote { name: "attackMastermindInfo"; title: "Mastermind"; text: "Spend <sprite=10> equal to the red number to win one of its tactics. Win them all to win the match." }
    PanelNote { name: "recruitInfo"; title: "Recruit"; text: "Spend <sprite=9> equal to the blue number to add this card to your discard pile." }
    PanelNote { name: "playInfo"; title: "Play"; text: "Gain this card's points and effects for this turn." }
    PanelNote { name: "confirmInfo"; title: "Confirm"; text: "Answer the question with this card." }
    PanelNote { name: "heroDeck"; title: "Hero deck"; text: "Refills the Guild Hall whenever a hero leaves it." }
    PanelNote { id: villainDeck; name: "villainDeck"; title: "Villain deck"; text: "A card is drawn from it at the start of every turn. If it runs out, the match ends in a tie." }
}
