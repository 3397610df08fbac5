import QtQuick
import Tessaran

// The entries of the news take turns, or are picked by title.
Modal {
    id: modal

    name: "News"
    title: "News"
    width: 1400
    height: 820

    ButtonManager_News {}

    ColumnGroup {
        width: 360

        NewsModalChoice { page: first; entry: 0 }
        NewsModalChoice { page: second; entry: 1 }
        NewsModalChoice { page: third; entry: 2 }
    }
    Label { anchors.centerIn: parent; active: first.title === ""; text: "There is no news just now."; color: Theme.muted }
    SceneObject {
        anchors { fill: parent; leftMargin: 390; bottomMargin: 26 }

        States { linkedTo: "News.pages"; fromChildren: true }
        NewsPage { id: first; name: "News0" }
        NewsPage { id: second; name: "News1" }
        NewsPage { id: third; name: "News2" }
    }
    ProgressBar {
        id: elapsed
        active: second.title !== ""
        anchors { left: parent.left; leftMargin: 394; right: parent.right; rightMargin: 4; bottom: parent.bottom }
        height: 6

        Timer {
            linkedTo: "News.timer"

            Listener { event: "onTimesUp"; call: "News.NextPage" }
            Listener { event: "percentFinished"; target: elapsed; method: "fill" }
        }
    }
}
