import QtQuick
import Tessaran

CardDisplay {
    Plate { anchors.centerIn: cross; width: 66; height: 66; radius: 33; topColor: Theme.attack; edge: Theme.paper }
    Glyph { id: cross; icon: "cancel"; color: "white"; width: 50; anchors.horizontalCenter: parent.horizontalCenter; y: 85 }
}
