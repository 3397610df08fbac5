import QtQuick
import Tessaran

// What is left to do this turn, for a new player; it goes once the player has been through it twice. The list itself
// stands at the foot of the side panel's card page (TurnCheckListLines), where nothing of the table is under it.
SceneObject {
    name: "TurnCheckListCanvas"

    TurnCheckList {}
}
