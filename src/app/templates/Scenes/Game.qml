import QtQuick
import Tessaran

// The scene of one match, loaded on top of the menu scene. It only assembles: each part is described in its own folder.
ScreenLayer {
    name: "Game"
    order: 10

    MatchTable {}
    MatchEffects {}
    MatchCore {}
    SelectionPanels {}
    PromptScreens {}
    TutorialWindow {}
    TurnCheckListPanel {}
    ResultsScreen {}
    // The players' client has no developer tools.
    Later {
        debugOnly: true
        MatchCheats {}
    }
}
