import QtQuick
import Tessaran

// A villain lunges at a card and devours it.
Herald {
    id: page

    property real lunge: 0

    title: "Feast!"
    tone: Theme.attack
    shade: 0.8

    ShownPicture { id: meal; name: "Card"; anchors.horizontalCenterOffset: 200; material: Picture.Burn }
    ShownPicture { anchors.horizontalCenterOffset: -200 + 300 * page.lunge; scale: 1 + 0.15 * page.lunge; rotation: 8 * page.lunge }
    ClipPlayer {
        linkedTo: "PromptManager.feastAnimation"
        autoPlay: true

        Clip {
            Track { target: page; property: "lunge"; keys: [[0, 0], [0.7, 0], [1, -0.15], [1.15, 1, "easeIn"], [1.6, 0, "easeOut"]] }
            Track { target: meal; property: "amount"; keys: [[0, 0], [1.15, 0], [2.3, 1]] }
            Cue { time: 1.1; Listener { call: "PromptManager.PlayFeastSound" } }
        }
    }
}
