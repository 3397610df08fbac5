import QtQuick
import Tessaran

// Presents the mastermind and the scheme side by side, then lays each in its place.
CardRigBase {
    id: opening

    function flight(x, landing, slot) {
        // The board is there once the scene is live.
        if (!live) return []
        return [[0, [x * 3, 6, 0]], [0.4, [x, 8.45, 0]], [landing - 0.5, [x, 8.6, 0]], [landing, placeOf(slot)]]
    }

    GameStartAnimation { id: start; mastermind: first.painter; scheme: second.painter }
    ClipPlayer {
        Clip {
            Track { target: first; property: "worldPosition"; keys: opening.flight(-1.4, 1.8, "mastermindSlot") }
            Track { target: second; property: "worldPosition"; keys: opening.flight(1.4, 2, "schemeSlot") }
            Track { target: first; property: "fade"; keys: [[0, 0], [0.2, 1], [1.8, 1], [1.85, 0]] }
            Track { target: second; property: "fade"; keys: [[0, 0], [0.2, 1], [2, 1], [2.05, 0]] }
            Cue { time: 1.8; Listener { target: start; method: "SpawnMastermind" } }
            Cue { time: 2; Listener { target: start; method: "SpawnScheme" } }
        }
    }
    MatchOpeningShownCard { id: first }
    MatchOpeningShownCard { id: second }
}
