import QtQuick
import Tessaran

FeltItem {
    width: 250
    height: 350

    TutorialFrame { anchors.fill: parent; active: true }
}
