import QtQuick
import Tessaran

Label { width: parent.width; fontSize: Theme.small; color: Theme.muted }
