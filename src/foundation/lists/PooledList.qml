import QtQuick
import Tessaran

// A scroll list of any length that keeps only the cells in view. Fill it with `cells.Show(ids)`.
ScrollView {
    id: list

    // Its root fills its parent and carries a CellContent.
    required property Component cell
    // Narrower cells make a grid.
    property real cellWidth: rows.width
    property real cellHeight: 80
    property alias spacing: rows.spacing
    readonly property alias cells: pooledCells
    readonly property alias pool: contentPool

    GridGroup { id: rows; name: "Content"; width: parent.width; spacing: 8 }
    SceneObject { id: parking; name: "NotUsedPoolObjects"; active: false }
    Pool { id: contentPool; contentTemplate: list.cell; contentParent: rows; poolParent: parking }
    PooledCells {
        id: pooledCells
        pool: contentPool
        mask: list
        placeholder: Component { SceneObject { name: "Cell"; width: list.cellWidth; height: list.cellHeight } }
    }
}
