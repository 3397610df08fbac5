import QtQuick
import Tessaran

// The match's state and local player, and what covers the board while it cannot be played on.
SceneObject {
    name: "GameState"

    GameState { loadingCanvas: loading; reconnectingCover: reconnecting }
    Player { recruitSprites: ["Icons/two-coins", "Icons/coins"] }

    MatchCover { id: loading; name: "LoadingCanvas"; text: "Setting the table"; active: false }
    MatchCover { id: reconnecting; name: "ReconnectingCover"; text: "Reconnecting"; active: false }
}
