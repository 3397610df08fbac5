import QtQuick
import Tessaran

// Makes the pickable board object that it is declared in a card that can be selected and played.
SelectionManager {
    id: selection

    Click {
        Listener { event: "onSingleClicked"; target: selection; method: "_aSingleClick" }
        Listener { event: "onDoubleClicked"; target: selection; method: "_aDoubleClick" }
    }
    Hold {
        Listener { event: "onHold"; target: selection; method: "_aHold" }
    }
    Swipe {
        Listener { event: "onSwipedDown"; target: selection; method: "_aSwipeDown" }
        Listener { event: "onSwipedUp"; target: selection; method: "_aSwipeUp" }
    }
}
