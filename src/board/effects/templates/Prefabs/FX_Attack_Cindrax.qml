import QtQuick
import Tessaran

DragonFire {
    id: rig
    name: "FX_Attack_Cindrax"
}
