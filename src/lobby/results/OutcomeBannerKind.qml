import QtQuick
import Tessaran

Heading { anchors { left: parent.left; bottom: parent.bottom; margins: 10 } active: false; color: Theme.muted; fontSize: Theme.body }
