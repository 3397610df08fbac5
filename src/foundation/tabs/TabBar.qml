import QtQuick
import Tessaran

// A row of the Tabs declared in it, or of those that code spawns with `selection.Initialize(titles, index)`.
RowGroup {
    id: bar

    readonly property alias selection: tabSelection
    // The tab that is selected at first.
    property alias initial: tabSelection.currentSelection
    // A manager's field that takes the selection.
    property alias link: tabSelection.linkedTo
    property Component tab: Tab {}

    spacing: 10

    Input_TabSelection { id: tabSelection; tabTemplate: bar.tab; spawnParent: bar }
}
