import QtQuick
import Tessaran

// The rules on one page.
BarWindow {
    name: "learn"
    title: "How to Play"
    windowWidth: 1500
    windowHeight: 900

    Grid {
        columns: 2
        columnSpacing: 40
        rowSpacing: 16

        LearnWindowTopic { icon: "crowned-skull"; title: "Your goal"; text: "Defeat the mastermind until it has no tactics left, before its scheme comes to pass. Select the scheme to see how near evil is to winning." }
        LearnWindowTopic { icon: "card-play"; title: "Play your hand"; text: "Double-click a card, or press Play All. Cards give <sprite=10> attack and <sprite=9> recruit points, which last until your turn ends." }
        LearnWindowTopic { icon: "broadsword"; title: "Fight"; text: "Spend <sprite=10> on a villain in the city or on the mastermind. Those you can beat glow red, and bring victory points." }
        LearnWindowTopic { icon: "two-coins"; title: "Recruit"; text: "Spend <sprite=9> on a hero in the Guild Hall, or on an ally. Those you can afford glow gold. They join your discard pile, and later your hand." }
        LearnWindowTopic { icon: "medieval-gate"; title: "The city"; text: "Each turn begins with a card from the villain deck. Villains enter at the Gate and push the others on; one pushed past the Mountains escapes." }
        LearnWindowTopic { icon: "farmer"; title: "Villagers"; text: "Villains capture villagers. Defeat the captor to rescue them: each is worth a victory point, and some reward you." }
        LearnWindowTopic { icon: "health-normal"; title: "Wounds"; text: "A Wound only clogs your hand. If you neither fight nor recruit in a turn, you may rest and be rid of the Wounds you hold." }
        LearnWindowTopic { icon: "hourglass"; title: "End your turn"; text: "Hold End Turn. Your hand and the cards you played are discarded, and you draw six more." }
    }
}
