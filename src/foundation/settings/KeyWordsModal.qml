import Tessaran

ReadingModal {
    name: "KeyWords"
    title: "Keywords"
    closeCall: "Menu.CloseModals"
    entries: [
        ["Attack", "<sprite=attack> Spend it to defeat villains and the mastermind. What is left is lost when your turn ends."],
        ["Recruit", "<sprite=recruit> Spend it to hire heroes from the Guild Hall into your discard pile."],
        ["After", "The rule works only if you have already played a hero of that class or team this turn."],
        ["Ambush", "What a villain does as it enters the city."],
        ["Fight", "What happens when you defeat that villain or tactic."],
        ["Escape", "What a villain does when it is pushed past the last city space."],
        ["KO", "The card leaves the match for good. It is the way to thin out your deck."],
        ["Rescue", "Defeat a captor and the villagers it holds go to your victory pile."],
        ["Rest", "On a turn in which you neither recruit nor fight, you may KO the Wounds in your hand."],
        ["Focus", "Pay <sprite=recruit> to use this rule of a card you have played."],
        ["Teleport", "Set the card aside instead of playing it. It joins your next hand."],
        ["Master Strike", "Drawn from the villain deck, it does what the mastermind's card says."],
        ["Scheme Twist", "Drawn from the villain deck, it does what the scheme says and brings evil closer to winning."]
    ]
}
