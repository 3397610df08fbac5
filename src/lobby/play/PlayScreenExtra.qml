import QtQuick
import Tessaran

Button { anchors.bottom: parent.bottom; width: 480 }
