import QtQuick
import Tessaran

// It flies along its own x axis and sticks with its point at the origin.
EffectLayer {
    id: arrow
    property var effectRig

    property real hit

    time: effectRig.time
    fade: during(hit - 0.22, 1.35)

    Flash { at: arrow.hit; color: "#d8e8ff"; size: 200 }
    Burst { at: arrow.hit; color: "#eaf2ff"; count: 14; direction: 90; spread: 110; speed: 600; drag: 5; stretch: 3; life: 0.4; startSize: 16 }
    Item {
        x: -900 * (1 - arrow.span(arrow.hit - 0.2, arrow.hit))
        rotation: 5 * arrow.shudder(arrow.hit, 0.35)

        Rectangle { x: -250; y: -5; width: 200; height: 10; color: "#b08a5a"; border.color: Theme.ink }
        Prop { source: "Icons/feather"; color: "#dfe7f5"; width: 76; cx: -240; cy: -14; rotation: 250 }
        Prop { source: "Icons/feather"; color: "#9fb0cc"; width: 76; cx: -240; cy: 14; rotation: 205 }
        Prop { source: "Effects/broadhead-arrow"; width: 80; cx: -45; rotation: -45 }
    }
}
