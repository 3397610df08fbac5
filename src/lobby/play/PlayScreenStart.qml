import QtQuick
import Tessaran

Button { anchors { right: parent.right; bottom: parent.bottom } width: 440; height: 110; primary: true; fontSize: 40 }
