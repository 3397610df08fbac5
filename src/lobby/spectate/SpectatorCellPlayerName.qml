import QtQuick
import Tessaran

Label { active: false; width: 260; fontSize: 24; maxLines: 1; fit: true }
