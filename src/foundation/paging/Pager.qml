import QtQuick
import Tessaran

// Pages side by side, between two arrows and above their number. Declare the pages in it, or a CellSpawner, and give
// each `pageWidth` and `pageHeight`.
SceneObject {
    id: pager

    default property alias pages: row.content
    readonly property alias paging: snapping
    property alias startPage: snapping.startPage
    // Make it narrower than the view to show the neighbouring pages.
    property real pageWidth: view.width
    readonly property real pageHeight: view.height - 16
    property alias spacing: row.spacing
    property bool numbered: true
    // Off for a screen that has arrows of its own.
    property bool arrows: true
    readonly property bool hasPrevious: turns && previous.active
    readonly property bool hasNext: turns && next.active
    readonly property real arrowRoom: pager.arrows ? next.width + 12 : 0
    readonly property bool turns: row.width > view.width + 1

    ScrollView {
        id: view
        name: "Pages"
        anchors { fill: parent; leftMargin: pager.arrowRoom; rightMargin: pager.arrowRoom; bottomMargin: pager.numbered ? 36 : 0 }
        horizontal: true
        // A swipe carries about one page.
        Component.onCompleted: flickable.flickDeceleration = 5000

        RowGroup {
            id: row
            name: "Content"
            height: pager.pageHeight
            // Room to centre the first and the last page.
            Component.onCompleted: {
                holder.leftPadding = Qt.binding(() => (view.width - pager.pageWidth) / 2)
                holder.rightPadding = Qt.binding(() => (view.width - pager.pageWidth) / 2)
            }
        }
        // The player may catch a page that is still settling.
        Listener { source: view; event: "onDragBegan"; target: travel; method: "OpenState"; argument: "Stopped" }
    }
    MouseArea {
        property real turned: 0

        anchors.fill: view
        acceptedButtons: Qt.NoButton
        cursorShape: undefined
        onWheel: wheel => {
            turned += wheel.angleDelta.y || wheel.angleDelta.x
            if (Math.abs(turned) < 120) return
            (turned > 0 ? previous : next).Click()
            turned = 0
        }
    }
    Item {
        anchors { left: parent.left; right: parent.right; top: view.top; bottom: view.bottom }
        visible: pager.turns && pager.arrows

        Button {
            id: previous
            name: "Button_Previous"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }

            PagerChevron { anchors.centerIn: parent; rotation: 180 }
            Listener { target: snapping; method: "ChangePage"; argument: -1 }
        }
        Button {
            id: next
            name: "Button_Next"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }

            PagerChevron { anchors.centerIn: parent }
            Listener { target: snapping; method: "ChangePage"; argument: 1 }
        }
    }
    Label {
        id: number
        name: "Text_Page"
        active: pager.numbered
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        fontSize: Theme.small + 2
        color: Theme.muted
    }

    States {
        id: travel
        initial: "Start"
        stateList: [
            State { sName: "Start" },
            State { sName: "Stopped" },
            State { sName: "GoToPage" },
            State { sName: "GoToPageArrow" }
        ]
    }
    States {
        id: arrowStates
        stateList: [
            State { sName: "HidePrevious"; goState: [next] },
            State { sName: "HideNext"; goState: [previous] },
            State { sName: "Both"; goState: [previous, next] }
        ]
    }
    Paging { id: snapping; contentParent: row; scrollBar: view; states: travel; buttonStates: arrowStates; pageNumText: number }
}
