import QtQuick
import Tessaran

Picture { anchors.fill: parent; fit: "cover"; mipmap: false }
