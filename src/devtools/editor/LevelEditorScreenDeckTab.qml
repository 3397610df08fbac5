import QtQuick
import Tessaran

Button {
    id: tab
    property var deckRow
    property QtObject editorManager

    required property string deck
    property Label count

    width: (deckRow.width - 3 * 10) / 4
    height: 64
    fontSize: 20

    Listener { target: editorManager; method: "SetState"; argument: tab.deck }
}
