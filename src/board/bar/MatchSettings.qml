import QtQuick
import Tessaran

BarWindow {
    name: "settings"
    linkedTo: "UIGameButtons.settingsMenuObj"
    title: "Settings"
    windowHeight: 720

    MatchSliders { effects: effects.slider; music: music.slider; speed: speed.slider }
    ColumnGroup {
        width: parent.width
        spacing: 26

        MatchSettingsSliderRow { id: effects; caption: "Sound effects" }
        MatchSettingsSliderRow { id: music; caption: "Music" }
        MatchSettingsSliderRow { id: speed; caption: "Animation speed"; slider.name: "Slider_MatchSpeed" }
        RowGroup {
            height: 64

            Label { width: 300; height: 64; text: "Side panel"; valign: Text.AlignVCenter }
            MatchSettingsSideButton { name: "Button_Left"; linkedTo: "MobileUIManager.leftButton"; side: "left"; text: "Left" }
            MatchSettingsSideButton { name: "Button_Right"; linkedTo: "MobileUIManager.rightButton"; side: "right"; text: "Right" }
        }
        RowGroup {
            Button { name: "Button_ScoreInfo"; linkedTo: "UIGameButtons.scoreInfoButton"; width: 360; text: "Scoring"; icon: "trophy" }
            Button { name: "Button_Refresh"; width: 360; text: "Refresh"; icon: "clockwise-rotation"; Listener { call: "UIGameButtons.RefreshButton" } }
        }
        RowGroup {
            Button { name: "Button_Quit"; linkedTo: "UIGameButtons.exitGameButton"; width: 360; text: "Quit Match"; icon: "exit-door" }
            Button { name: "Button_Resume"; width: 360; text: "Resume"; primary: true; Listener { call: "UIGameButtons.CloseSettingsMenu" } }
        }
    }
    Label { linkedTo: "GameState.matchIdText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -18 } color: Theme.muted; fontSize: Theme.small }
}
