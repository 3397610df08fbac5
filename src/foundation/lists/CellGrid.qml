import QtQuick
import Tessaran

// Lays out the objects that code adds to it in rows of equal cells, and gives each the cell's size.
SceneObject {
    id: grid

    property real cellWidth: 100
    property real cellHeight: 100
    property alias columns: cells.columns
    property alias spacing: cells.spacing

    function fitCells() {
        for (let i = 0; i < cells.children.length; ++i) {
            cells.children[i].width = cellWidth
            cells.children[i].height = cellHeight
        }
    }

    implicitWidth: cells.width
    implicitHeight: cells.height
    holder: cells
    onCellWidthChanged: fitCells()
    onCellHeightChanged: fitCells()

    Grid {
        id: cells
        columns: 6
        onChildrenChanged: grid.fitCells()
    }
}
