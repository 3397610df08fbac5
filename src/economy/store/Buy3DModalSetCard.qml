import QtQuick
import Tessaran

Picture { width: 118; height: 167; radius: 6 }
