import QtQuick
import Tessaran

// What a match's animations and overlays need in its scene.
StageObject {
    name: "MatchEffects"
    inWorld: true

    AdjustedAttackRecruit {}
    AttackOverlays {}
    PlayerDeck {}
    MatchOpening {}
    CardRigBase {
        id: ambush
        name: "AmbushPlacement"

        // A card hangs here face down, and is turned over on its way into the city.
        ClipPlayer {
            Clip {
                Track {
                    property: "worldPosition"
                    keys: ambush.live ? [[0, ambush.placeOf("villainDeckSlot")], [0.35, [4, 5, 3]], [0.7, ambush.placeOf("citySlots", 0)]] : []
                }
                Track { property: "angles"; keys: [[0, [0, 180, 0]], [0.6, [0, 180, -180]]] }
            }
        }
    }
}
