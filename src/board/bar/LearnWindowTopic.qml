import QtQuick
import Tessaran

Item {
    property alias icon: sign.icon
    property alias title: heading.text
    property alias text: body.text

    width: 690
    height: 170

    Glyph { id: sign; width: 72 }
    Heading { id: heading; decoration: true; x: 92; fontSize: 30 }
    Label { id: body; decoration: true; x: 92; y: 42; width: parent.width - x; rich: true; fontSize: 23 }
}
