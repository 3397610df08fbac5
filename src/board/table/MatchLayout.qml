pragma Singleton
import QtQuick

// How the match divides the screen, in canvas pixels. MatchTable keeps it up to date.
QtObject {
    property rect board: Qt.rect(0, 0, 1405, 1080)
    property rect panel: Qt.rect(1405, 0, 515, 1080)
    // Where the pile viewer shows its cards.
    property rect piles: Qt.rect(0, 486, 1405, 497)
    // The player is holding the button that shows the board from under a question.
    property bool peeking: false
}
