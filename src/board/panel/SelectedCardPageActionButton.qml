import QtQuick
import Tessaran

Button { property var actionRow; width: (actionRow.width - 12) / actionRow.shares; height: 76; fontSize: 32 }
