import QtQuick
import Tessaran

// All that a match shows before any prompt does: the table, what stands round it, and the side panel.
SceneObject {
    id: match

    name: "MatchTable"
    anchors.fill: parent

    GameResourceManager {}
    Gameboard {}
    CanAttackRecruit {}
    CanFocus {}
    History {}
    MobileUIManager { mobile: panelCamera; attackSprites: ["UI/AttackBadge"] }
    UIGameButtons { id: buttons; uiStates: windows; forceReconnect: ForceReconnect {} }

    Camera { id: panelCamera; anchors.fill: parent }
    Binding { target: MatchLayout; property: "panel"; value: panelCamera.area }
    Binding { target: MatchLayout; property: "piles"; value: piles.area }
    Binding {
        target: MatchLayout
        property: "board"
        value: Qt.rect(panelCamera.area.x > 0 ? 0 : panelCamera.area.width, 0, match.width - panelCamera.area.width, match.height)
    }

    PlayMat {}
    Table { anchors.fill: parent; foreground: raisedCards }
    BoardArea {
        SeatRow { id: seatRow; width: parent.width; showsScore: !peek.active }
        TurnControls { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 1080 }
        TurnBanner { anchors { centerIn: parent; verticalCenterOffset: 112 } }
    }

    ScreenLayer {
        order: 30

        PileViewer { id: piles; seats: seatRow.seats; asking: peek.active }
    }
    ScreenLayer { id: raisedCards; order: 28 }
    ScreenLayer {
        order: 40

        BoardArea {
            Button {
                id: peek
                name: "Button_ViewBoard"
                linkedTo: "GameState.viewGameboardButton, MobileUIManager.viewGameBoardButton"
                active: false
                anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter; verticalCenterOffset: -486 }
                width: 232
                height: 54
                text: "See Board"
                icon: "spyglass"
                fontSize: 24

                Listener { event: "onPress"; call: "ViewPiles._ViewGameBoardButtonDown" }
                Listener { event: "onRelease"; call: "ViewPiles._ViewGameBoardButtonUp" }
            }
            Button {
                name: "Button_SkipTutorial"
                linkedTo: "UIGameButtons.tutorialSkipButton, GameTutorial.skipButton"
                active: false
                anchors { right: parent.right; rightMargin: 290 }
                y: 9
                height: 60
                text: "Skip Tutorial"
                fontSize: 24
            }
        }
        SidePanel { onSummaryRequested: summary.active = true }
    }
    ScreenLayer {
        order: 60

        SummaryWindow { id: summary }
        SceneObject {
            anchors.fill: parent

            States { id: windows; fromChildren: true }
            MatchSettings { onCloseRequested: buttons.CloseSettingsMenu() }
            PowerUpWindow { onCloseRequested: buttons.CloseSettingsMenu() }
            LearnWindow { onCloseRequested: buttons.CloseSettingsMenu() }
        }
    }
}
