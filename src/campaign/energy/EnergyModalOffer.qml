import QtQuick
import Tessaran

Panel {
    property string heading
    property string blurb
    width: 440
    height: 240
    Heading { x: 28; y: 20; text: parent.heading; fontSize: 30 }
    Label { x: 28; y: 74; width: parent.width - 56; text: parent.blurb; color: Theme.muted; fontSize: 22 }
}
