import QtQuick
import Tessaran

MenuScreen {
    id: screen

    name: "Spectator"
    displayName: "Spectate"
    description: "Watch the matches that others are playing right now."

    Data_Spectator {}
    ButtonManager_SpectatorMenu { gameModeTabs: tabs.selection; searchFieldClearButton: clear }
    SpectatorManager {
        createWhenShown: true
        activeGameCell: Component { SpectatorCell {} }
        activeGamesParent: matches
        searchInputField: search
    }

    TabBar {
        id: tabs
        anchors { left: screen.area.left; top: screen.area.top }
        spacing: 8

        Tab { name: "Tab_All"; title: "All"; width: 130; fontSize: 22 }
        Tab { name: "Tab_Campaign"; title: "Campaign"; fontSize: 22 }
        Tab { name: "Tab_Coop"; title: "Co-Op"; fontSize: 22 }
        Tab { name: "Tab_Gauntlet"; title: "Gauntlet"; fontSize: 22 }
        Tab { name: "Tab_Raids"; title: "Raids"; fontSize: 22 }
        Tab { name: "Tab_Training"; title: "Training"; fontSize: 22 }
        Tab { name: "Tab_Friends"; title: "Vs Friends"; fontSize: 22 }
    }
    InputField {
        id: search
        name: "Input_Search"
        anchors { left: tabs.right; leftMargin: Theme.gap; right: screen.area.right; rightMargin: clear.active ? 76 : 0; top: tabs.top }
        height: 68
        placeholder: "Search for a player"
        characterLimit: 40
    }
    Button { id: clear; name: "Button_ClearSearch"; active: false; anchors { right: screen.area.right; top: tabs.top } height: 68; icon: "cross-mark" }

    Glyph {
        anchors { centerIn: list; verticalCenterOffset: -130 }
        visible: matches.height < 1
        width: 160
        icon: "all-seeing-eye"
        color: Theme.line
    }
    ScrollView {
        id: list
        anchors { fill: screen.area; topMargin: 92; rightMargin: -16 }
        emptyText: search.text ? "No such player is in a match that you can watch."
                               : "There is nothing to watch here just now. Matches appear as soon as they begin."

        ColumnGroup { id: matches; width: parent.width; spacing: 16 }
    }
}
