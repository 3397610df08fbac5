import QtQuick
import Tessaran

OneShot {
    id: rig
    name: "HitFlash"
    seconds: 0.3

    Flash { color: "#ffb070"; size: 110 }
    Burst { color: "#fff0d0"; count: 10; speed: 300; drag: 4; stretch: 3; life: 0.3; startSize: 10; endSize: 4 }
}
