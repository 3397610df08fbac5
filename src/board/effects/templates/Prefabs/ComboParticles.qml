import QtQuick
import Tessaran

OneShot {
    id: rig
    name: "ComboParticles"
    seconds: 1.2

    Burst { width: 200; height: 280; count: 44; duration: 0.4; speed: 170; drag: 2; life: 0.8; startSize: 38 }
}
