import QtQuick
import Tessaran

// One running match: its kind, its foe, its players, and the button to watch it.
Panel {
    id: cell

    name: "Cell_Match"
    width: parent ? parent.width : 0
    height: 148

    Cell_SpectatorActiveGame {
        gameTypeText: kind
        spectatorsCountText: watchers
        userNames: [first, second, third, fourth, fifth]
        usernamesGroup2: moreNames
        viewGameButton: watch
        mastermindImage: mastermind
        mastermindText: mastermindName
        schemeImage: scheme
        schemeText: schemeName
    }

    Picture { id: mastermind; x: 14; y: 14; width: 120; height: 120; fit: "cover"; radius: 10; source: "HeroProfilePics/Random" }
    Picture { id: scheme; x: 144; y: 14; width: 160; height: 120; fit: "cover"; radius: 10 }
    Column {
        x: 328
        anchors.verticalCenter: parent.verticalCenter
        width: names.x - x - 30

        Heading { id: kind; text: "Match"; fontSize: 30 }
        Label { id: mastermindName; width: parent.width; text: "Unknown mastermind"; bold: true; fontSize: 24; maxLines: 1 }
        Label { id: schemeName; width: parent.width; color: Theme.muted; fontSize: 22; maxLines: 1 }
    }
    Row {
        id: names
        x: cell.width * 0.48
        anchors.verticalCenter: parent.verticalCenter
        spacing: 18

        Glyph { anchors.verticalCenter: parent.verticalCenter; icon: "three-friends"; color: Theme.muted }
        ColumnGroup {
            anchors.verticalCenter: parent.verticalCenter
            width: 260
            spacing: 2

            SpectatorCellPlayerName { id: first }
            SpectatorCellPlayerName { id: second }
            SpectatorCellPlayerName { id: third }
        }
        ColumnGroup {
            id: moreNames
            anchors.verticalCenter: parent.verticalCenter
            width: 260
            spacing: 2

            SpectatorCellPlayerName { id: fourth }
            SpectatorCellPlayerName { id: fifth }
        }
    }
    Column {
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        spacing: 10

        Button { id: watch; name: "Button_Watch"; text: "Watch"; icon: "all-seeing-eye" }
        Label { id: watchers; width: watch.width; centered: true; color: Theme.muted; fontSize: Theme.small }
    }
}
