import QtQuick
import Tessaran

Picture { width: 80; height: 80; radius: 40; fit: "cover" }
