import QtQuick
import Tessaran

// A full-screen menu. Its name is its state in Menu.menuStates; the header shows its displayName and description.
Page {
    id: screen

    property string displayName
    property string description
    // A picture of "Backdrops/", or nothing for a screen that draws its own.
    property string backdrop: "Night"
    // Whether the header with the back button shows over it, and the player's balances.
    property bool hasHeader: true
    property bool hasBalances: hasHeader
    // Anchor the screen's content to this: what the header and the margins leave.
    readonly property alias area: area

    onLiveChanged: if (live && "shown" in parent) parent["shown"] = screen

    Item {
        id: area
        anchors { fill: parent; margins: Theme.margin; topMargin: screen.hasHeader ? Theme.headerHeight : Theme.margin }
    }
}
