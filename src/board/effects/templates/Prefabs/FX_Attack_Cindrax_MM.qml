import QtQuick
import Tessaran

// The mastermind stands at the table's left edge, so the dragon comes from the right.
DragonFire {
    id: rig
    name: "FX_Attack_Cindrax_MM"
    side: 1
}
