import QtQuick
import Tessaran

LevelNode { scale: 0.62; transformOrigin: Item.TopLeft }
