import QtQuick
import Tessaran

// One point of energy: "ready", "willbeused" (spent by what is chosen), "countdown" (the next to come back),
// "used" and "purchaseable" (a slot that gold can add).
SceneObject {
    id: slot

    width: 34
    height: 54

    States {
        stateList: [
            State { sName: "ready"; goState: [ready] },
            State { sName: "willbeused"; goState: [ready, spend] },
            State { sName: "countdown"; goState: [empty, timer] },
            State { sName: "used"; goState: [empty] },
            State { sName: "purchaseable"; goState: [more] }
        ]
    }
    SceneObject {
        id: empty
        name: "Empty"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; radius: 8; color: Theme.well; border { width: 2; color: Theme.line } }
    }
    SceneObject {
        id: ready
        name: "Ready"
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            radius: 8
            border { width: 2; color: Theme.goldLight }
            gradient: Gradient {
                GradientStop { position: 0; color: "#7fe3ff" }
                GradientStop { position: 1; color: "#2f6fb5" }
            }
        }
        Glyph { anchors.centerIn: parent; width: 24; icon: "power-lightning"; color: Theme.paper }
    }
    SceneObject {
        id: spend
        name: "WillBeUsed"
        anchors { fill: parent; margins: -4 }
        Rectangle { anchors.fill: parent; radius: 10; color: "transparent"; border { width: 4; color: Theme.gold } }
        Rectangle { anchors { fill: parent; margins: 4 } radius: 8; color: "#c0e2b85c" }
        Glyph { anchors.centerIn: parent; width: 24; icon: "power-lightning"; color: Theme.ink }
    }
    SceneObject {
        id: more
        name: "Purchaseable"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; radius: 8; color: "transparent"; border { width: 2; color: Theme.edge } }
        Glyph { anchors.centerIn: parent; width: 22; icon: "two-coins"; color: Theme.gold }
    }
    SceneObject {
        id: timer
        name: "timer"
        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: 4 }
        width: 100
        height: 24
        Label { id: time; name: "Text_Timer"; anchors.horizontalCenter: parent.horizontalCenter; fontSize: 18; color: Theme.muted }
        TimeStampCountdownSimple { countdownText: time }
    }
}
