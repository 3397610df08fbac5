import QtQuick
import Tessaran

// A kind's count, and the item of it that is worn.
Item {
    property alias caption: captionLabel.text
    property alias progress: progressLabel
    property alias worn: wornPicture
    property bool wears: true

    width: parent.width
    height: 52

    Picture { id: wornPicture; width: 48; height: 48; visible: parent.wears }
    Label { id: captionLabel; x: 60; width: 140; height: 52; valign: Text.AlignVCenter; fontSize: 21; maxLines: 1; fit: true }
    Label { id: progressLabel; anchors.right: parent.right; height: 52; valign: Text.AlignVCenter; fontSize: 19; color: Theme.muted }
}
