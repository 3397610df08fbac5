import QtQuick
import Tessaran

Label { anchors.fill: parent; active: false; text: name; fontSize: 18; bold: true; centered: true; color: Theme.ink }
