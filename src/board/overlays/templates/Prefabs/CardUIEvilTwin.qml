import QtQuick
import Tessaran

CardDisplay {
    Plate { anchors.centerIn: mask; width: 70; height: 70; radius: 35; topColor: Theme.attack; edge: Theme.goldLight }
    Glyph { id: mask; icon: "duality-mask"; color: Theme.paper; width: 46; x: 2; y: 52 }
}
