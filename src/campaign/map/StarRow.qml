import QtQuick
import Tessaran

// Three stars, opened by how many are earned: its states are "0" to "3".
SceneObject {
    id: row

    property int size: 40

    width: size * 3 + 8
    height: size

    States {
        stateList: [
            State { sName: "0" },
            State { sName: "1"; goState: [one] },
            State { sName: "2"; goState: [one, two] },
            State { sName: "3"; goState: [one, two, three] }
        ]
    }
    Row {
        spacing: 4

        Repeater {
            model: 3
            Picture { width: row.size; height: row.size; source: "Campaign/Image_Star_Incomplete" }
        }
    }
    Row {
        spacing: 4

        Picture { id: one; name: "Star_1"; width: row.size; height: row.size; source: "Campaign/Image_Star_Complete" }
        Picture { id: two; name: "Star_2"; width: row.size; height: row.size; source: "Campaign/Image_Star_Complete" }
        Picture { id: three; name: "Star_3"; width: row.size; height: row.size; source: "Campaign/Image_Star_Complete" }
    }
}
