import QtQuick
import Tessaran

Label { width: parent.width; color: Theme.bad; centered: true }
