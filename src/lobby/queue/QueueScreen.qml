import QtQuick
import Tessaran

// The wait for a co-op or gauntlet match.
MenuScreen {
    id: screen

    name: "MatchFinding"
    displayName: "Finding a match"
    description: "Go back to leave the queue."
    backdrop: "Town"

    PlayersInLobby { states: panels; gauntletStates: gauntlet.counts; quickMatchStates: coop.counts; timeText: [countdown] }

    Panel {
        anchors.centerIn: screen.area
        width: 1200
        height: 720

        SceneObject {
            anchors.fill: parent

            States { id: panels; fromChildren: true }
            QueueScreenSeats { id: gauntlet; name: "Gauntlet"; title: "Gauntlet"; seats: 3 }
            QueueScreenSeats { id: coop; name: "QuickMatch"; title: "Co-op"; seats: 5 }
        }
        Heading { y: 220; width: parent.width; active: !gauntlet.active && !coop.active; text: "Joining the queue"; centered: true }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 420; width: 64 }
        Heading { id: countdown; name: "Text_Countdown"; y: 500; width: parent.width; fontSize: 44; color: Theme.paper; centered: true }
        Button {
            name: "Button_LeaveQueue"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 360
            text: "Leave queue"

            Listener { call: "BackButton.BackButtonPressed"; argument: false }
        }
    }
}
