import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardPlayerDeckDraw"

    readonly property int count: Number(variant.split("of")[1] ?? 1)
    readonly property int place: Number(variant.split("of")[0])
    readonly property vector3d goal: Qt.vector3d((place - (count + 1) / 2) * Math.min(2.5, 10 / count), 6.5 + place * 0.01, 0)

    variants: {
        const all = []
        for (let total = 1; total <= 10; ++total) {
            for (let i = 1; i <= total; ++i) all.push(i + "of" + total)
        }
        return all
    }
    path: [[0, start], [0.25, halfway(start, goal, 1.2)], [0.5, goal]]
    turn: [[0, faceDown], [0.45, faceUp]]
}
