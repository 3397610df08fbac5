import QtQuick
import Tessaran

OneShot {
    id: rig
    name: "FX_KO"

    KnockOut { time: rig.time }
}
