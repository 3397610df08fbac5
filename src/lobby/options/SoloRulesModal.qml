import QtQuick
import Tessaran

Modal {
    name: "SoloRules"
    title: "Solo rules"
    height: 560

    Column {
        width: parent.width
        spacing: 12

        Heading { text: "Standard" }
        Label {
            width: parent.width
            text: "Each of your turns opens with one card from the villain deck. Defeat the mastermind's last tactic before the scheme is complete."
        }
        Item { width: 1; height: 16 }
        Heading { text: "Advanced" }
        Label {
            width: parent.width
            text: "Every other turn opens with two cards from the villain deck. The city fills faster, strikes and twists come sooner, and you have fewer turns to build your deck."
        }
    }
}
