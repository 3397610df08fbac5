import QtQuick
import Tessaran

// The tutorials: the three episodes and the tour of the board, each with a mark once played, and ten pages to read.
Modal {
    id: modal

    property int page: 0
    readonly property int pages: 10

    name: "Tutorial"
    title: "Learn to Play"
    // A page keeps the size that its cell takes for the screen's shape; the window fits round it and the episodes, and
    // stays clear of the screen's edges, with the page controls beside the page rather than below it.
    width: 2 * Theme.margin + episodes.width + Theme.gap + viewport.width
    height: 120 + Theme.margin + Math.max(viewport.height, episodes.height + Theme.gap + 72)

    TutorialManager { checks: [first.check, second.check, third.check, board.check] }

    ColumnGroup {
        id: episodes
        anchors { left: parent.left; top: parent.top }
        width: 340
        spacing: 18

        TutorialModalEpisode { id: first; number: 0; text: "1. First Steps"; subtitle: "Play, recruit, fight, end the turn" }
        TutorialModalEpisode { id: second; number: 1; text: "2. Trouble Brews"; subtitle: "Escapes, villagers, strikes" }
        TutorialModalEpisode { id: third; number: 2; text: "3. The Last Tactic"; subtitle: "Twists, and the mastermind" }
        TutorialModalEpisode { id: board; number: 3; text: "Know the Board"; subtitle: "Where everything lies" }
        Button {
            name: "Button_TutorialVideos"
            width: parent.width
            height: 60
            fontSize: 22
            icon: "film-strip"
            text: "Watch and Learn"

            Listener { call: "TutorialManager._bYoutubeTutorials" }
        }
    }

    SceneObject {
        id: viewport
        name: "TutorialPages"
        anchors { right: parent.right; top: parent.top }
        width: 1336
        height: 764
        clip: true

        SceneObject {
            id: strip
            x: -modal.page * viewport.width
            width: viewport.width * modal.pages
            height: viewport.height
            Behavior on x { NumberAnimation { duration: Theme.ease; easing.type: Easing.OutQuad } }

            Row {
                Repeater {
                    model: modal.pages

                    SceneObject {
                        required property int index
                        name: "TutorialPage_" + index
                        width: viewport.width
                        height: viewport.height

                        TutorialCell { image: picture }
                        Picture { id: picture; anchors.fill: parent; radius: Theme.radius }
                    }
                }
            }
        }
    }
    // Turning the pages, at the foot of the column beside them.
    SceneObject {
        // Level with the page's foot, unless a smaller page would bring them up against the episodes.
        anchors { left: episodes.left; right: episodes.right }
        y: Math.max(viewport.y + viewport.height, episodes.height + Theme.gap + height) - height
        height: 72

        Button {
            name: "Button_TutorialPrevious"
            anchors.left: parent.left
            icon: "previous-button"
            interactable: modal.page > 0
            onActivated: modal.page = Math.max(0, modal.page - 1)
        }
        Label {
            anchors.centerIn: parent
            text: (modal.page + 1) + " / " + modal.pages
            bold: true
        }
        Button {
            name: "Button_TutorialNextPage"
            anchors.right: parent.right
            icon: "next-button"
            interactable: modal.page < modal.pages - 1
            onActivated: modal.page = Math.min(modal.pages - 1, modal.page + 1)
        }
    }
}
