import QtQuick
import Tessaran

SceneObject {
    id: line

    property alias text: caption.text
    property alias link: machine.linkedTo

    width: 196
    height: 36

    States {
        id: machine
        initial: "unfinished"
        stateList: [
            State { sName: "unfinished"; goState: [waiting] },
            // Opening ignores case, so the end of the turn's "Current" opens it too.
            State { sName: "current"; goState: [now] },
            State { sName: "finished"; goState: [done] }
        ]
    }
    SceneObject { id: waiting; width: 26; height: 26; anchors.verticalCenter: parent.verticalCenter; Glyph { anchors.centerIn: parent; width: 14; icon: "plain-circle"; color: Theme.muted } }
    SceneObject { id: now; width: 26; height: 26; anchors.verticalCenter: parent.verticalCenter; Glyph { anchors.fill: parent; icon: "play-button"; color: Theme.goldLight } }
    SceneObject { id: done; width: 26; height: 26; anchors.verticalCenter: parent.verticalCenter; Glyph { anchors.fill: parent; icon: "check-mark"; color: Theme.good } }
    Label {
        id: caption
        anchors { left: parent.left; leftMargin: 34; verticalCenter: parent.verticalCenter }
        fontSize: Theme.small
        color: now.active ? Theme.goldLight : done.active ? Theme.muted : Theme.paper
        bold: now.active
    }
}
