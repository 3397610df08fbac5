import QtQuick
import Tessaran

Burst { color: "#ffe090"; endColor: "#e03810"; count: 30; speed: 420; drag: 5; life: 0.45; startSize: 110; endSize: 40 }
