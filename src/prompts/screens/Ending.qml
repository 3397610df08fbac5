import QtQuick
import Tessaran

// How the match has ended, for the moments before the results.
Herald {
    id: page

    property string icon
    property alias reason: why.text

    ribbonY: 470
    shade: 1
    label.fontSize: 72

    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 230; width: 220; icon: page.icon; color: Qt.lighter(page.tone, 1.4) }
    Label { id: why; name: "gameOverReasonText"; anchors.horizontalCenter: parent.horizontalCenter; y: 600; width: 1000; fontSize: 34; centered: true; outlined: true }
}
