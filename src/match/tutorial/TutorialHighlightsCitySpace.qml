import QtQuick
import Tessaran

TutorialHighlightsFrame { property var highlightLayer; required property int slot; name: "city_" + slot; at: highlightLayer.table.spot(highlightLayer.table.slotX(slot), highlightLayer.table.cityZ) }
