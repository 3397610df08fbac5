import QtQuick
import Tessaran

// A card preview that fills its parent as far as its shape allows.
Picture {
    name: "MenuCard"
    anchors.fill: parent

    CardTexture {}
}
