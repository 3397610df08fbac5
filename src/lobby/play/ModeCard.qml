import QtQuick
import Tessaran

// One of the play menu's modes. It is selected while its page is open.
ButtonBase {
    id: card

    property string picture
    property alias title: title.text
    property alias players: players.text
    property bool selected: false

    width: 290
    height: 470
    opacity: interactable ? 1 : 0.55
    easedScale: pressed ? 0.98 : 1
    onSelectedChanged: look.ToggleState(selected)

    SimpleState { id: off }
    SimpleState { id: on }
    SimpleStateMachine { id: look; toggleStates: [off, on] }
    GameModeTab { gameModeText: title; gameCountText: players; stateWhenOn: on; offState: off }

    ButtonFace { button: card; selected: card.selected }
    Picture {
        name: "Illustration"
        anchors { fill: parent; margins: 9; bottomMargin: 104 }
        source: "Modes/" + card.picture
        fit: "cover"
        radius: 9
        color: card.selected || card.hovered && card.interactable ? "white" : "#b8b8c4"
    }
    Heading { id: title; y: parent.height - 96; width: parent.width; color: "white"; centered: true }
    Label { id: players; y: parent.height - 48; width: parent.width; color: "white"; fontSize: 22; centered: true }
}
