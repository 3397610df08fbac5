import QtQuick
import Tessaran

// The hero deck or the villain deck: an anchor that can be selected like a card.
StageObject {
    readonly property alias machine: looks
    readonly property alias topCard: stack.topCard
    property alias back: stack.back
    property alias icon: well.icon

    width: 236
    height: 334
    pickable: true

    States { id: looks; initial: "Normal"; stateList: [State { sName: "Normal"; goState: [stack] }, State { sName: "Empty"; goState: [empty] }] }
    DeckStack { id: stack }
    SceneObject { id: empty; anchors.fill: parent; CardWell { id: well; anchors.centerIn: parent } }

    CardGestures {}
}
