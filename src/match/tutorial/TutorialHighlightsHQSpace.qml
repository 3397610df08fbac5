import QtQuick
import Tessaran

TutorialHighlightsFrame { property var highlightLayer; required property int slot; name: "hq_" + slot; at: highlightLayer.table.spot(highlightLayer.table.slotX(slot), highlightLayer.table.hqZ) }
