import QtQuick
import Tessaran

// A cracked skull in a puff of smoke, for 0.85 seconds from `time` 0.
EffectLayer {
    id: sheet

    localPosition: Qt.vector3d(0, 0.05, 0)

    Burst { width: 150; height: 230; color: "#1d1526"; additive: false; count: 30; speed: 170; drag: 2; life: 0.85; startSize: 190; endSize: 280 }
    Burst { width: 160; height: 240; color: "#ff8a3c"; endColor: "#8a2bd0"; count: 40; duration: 0.2; life: 0.65; gravity: -420; speed: 120 }
    Prop { source: "Icons/skull-crack"; color: Theme.paper; width: 170; cy: -50 * sheet.span(0, 0.85); scale: 0.4 + 0.6 * sheet.settling(0, 0.25); opacity: sheet.during(0, 0.85) }
}
