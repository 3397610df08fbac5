import QtQuick
import Tessaran

StageObject { linkedTo: "Gameboard.hqSlots" }
