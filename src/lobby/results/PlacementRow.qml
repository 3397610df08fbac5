import QtQuick
import Tessaran

// One player's line of the standings: an empty box until its state "player" opens.
Picture {
    id: row

    property string place
    property bool leader: false

    width: parent.width
    height: 114
    active: false
    solid: true
    radius: Theme.radius

    States { linkedTo: "MatchResults.playerPlacement"; stateList: [State { sName: "player"; goState: [player] }] }

    Page {
        id: player

        name: "player"
        active: false

        Row {
            x: 30
            height: parent.height
            spacing: 26

            Heading {
                name: "placementGroup"
                width: 110
                height: parent.height
                text: row.place
                fontSize: Theme.title
                color: row.leader ? Theme.goldLight : Theme.muted
                valign: Text.AlignVCenter
            }
            Portrait { name: "avatar"; anchors.verticalCenter: parent.verticalCenter; width: 90; round: true }
            Label { name: "name_text"; width: 720; height: parent.height; fontSize: 38; bold: true; valign: Text.AlignVCenter; maxLines: 1 }
        }
        Heading { name: "vp_text"; anchors { right: laurel.left; rightMargin: 16; verticalCenter: parent.verticalCenter } fontSize: 56 }
        Glyph { id: laurel; anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter } width: 56; icon: "laurels" }
    }
}
