import QtQuick
import Tessaran

CardDisplay {
    CardBadge { labelName: "order"; color: Theme.cost; height: 64; anchors.horizontalCenter: parent.horizontalCenter; y: 85 }
}
