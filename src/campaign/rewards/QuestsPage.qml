import QtQuick
import Tessaran

// The daily quests, then the lifetime ones under their header. Each cell's looks follow the quest's status.
SceneObject {
    id: page

    QuestManager {
        cellParent: list
        questCell: Component { QuestCell {} }
        lifetimeHeader: Component {
            SceneObject {
                name: "Header_Lifetime"
                width: list.width
                height: 64
                Heading { y: 14; text: "Lifetime"; fontSize: 30 }
            }
        }
    }

    ScrollView {
        anchors.fill: parent
        emptyText: "No quests today. Come back tomorrow."

        ColumnGroup { id: list; width: parent.width; spacing: 12 }
    }
}
