import QtQuick
import Tessaran

StageObject { linkedTo: "Gameboard.citySlots" }
