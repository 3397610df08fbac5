import QtQuick
import Tessaran

// One state of the prompt screen. On a tall display it stays centred, as the table does.
BoardArea {
    id: page

    // Where the texts go that the state is opened with, in their order.
    property var stateVariables: []
    // How far the table is darkened. A darkened table cannot be picked from.
    property real shade: 0
    property real presence: 1

    y: (MatchLayout.board.height - height) / 2
    height: 1080
    opacity: MatchLayout.peeking ? 0 : presence
    onAppeared: easeIn.restart()

    NumberAnimation { id: easeIn; target: page; property: "presence"; from: 0.05; to: 1; duration: Theme.ease }
    // Under the strips, the cards that are held up and the pile viewer.
    ScreenLayer {
        active: page.shade > 0
        order: 20

        Dimmer { opacity: page.opacity * page.shade }
    }
}
