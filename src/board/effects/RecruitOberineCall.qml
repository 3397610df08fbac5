import QtQuick
import Tessaran

Shockwave { x: -70; y: 30; color: "#d5e2f7"; reach: 300; life: 0.55 }
