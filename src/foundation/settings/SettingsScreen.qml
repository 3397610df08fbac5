import QtQuick
import Tessaran

MenuScreen {
    id: screen

    name: "Settings"
    displayName: "Settings"

    ButtonManager_Settings {
        id: buttons
        soundEffectsSlider: effects.slider
        musicSlider: music.slider
        gameAnimationSpeedSlider: speed.slider
        scrollSensitivitySlider: scrolling.slider
        resolutionDropDown: resolution
        fullScreenToggle: fullScreen
    }
    SteamObjects { steamOnObjects: [desktopOnly, exit] }

    Row {
        anchors { left: screen.area.left; right: screen.area.right; top: screen.area.top }
        height: Math.min(screen.area.height, 910)
        spacing: 28

        SettingsScreenSection {
            title: "Sound and display"

            SettingsSlider {
                id: effects
                caption: "Sound effects"
                slider { name: "Slider_Effects"; minValue: -60; maxValue: 10; linkedTo: "Settings.effectsVolume" }
                figure.linkedTo: "Settings.effectsVolumeText"
            }
            SettingsSlider {
                id: music
                caption: "Music"
                slider { name: "Slider_Music"; minValue: -60; maxValue: 10; linkedTo: "Settings.musicVolume" }
                figure.linkedTo: "Settings.musicVolumeText"
            }
            SettingsSlider {
                id: speed
                caption: "Animation speed"
                slider { name: "Slider_Speed"; minValue: 0.5; maxValue: 2; step: 0.05; linkedTo: "Settings.gameAnimationSpeed" }
                figure.linkedTo: "Settings.animationSpeedText"
            }
            SettingsSlider {
                id: scrolling
                active: false
                caption: "Scroll sensitivity"
                slider { name: "Slider_Scrolling"; minValue: 5; maxValue: 55; step: 1; linkedTo: "Settings.scrollSensitivity" }
                figure.linkedTo: "Settings.scrollSensitivityText"
            }
            ColumnGroup {
                id: desktopOnly
                width: parent.width

                Label { text: "Resolution" }
                Dropdown { id: resolution; name: "Dropdown_Resolution"; width: parent.width }
                Toggle { id: fullScreen; text: "Full screen"; linkedTo: "Network.fullScreen" }
            }
        }

        SettingsScreenSection {
            title: "Account"

            Label { text: "Email"; color: Theme.muted }
            Label { name: "Text_Email"; width: parent.width; height: 40; maxLines: 1; fit: true; linkedTo: "OptInManager.emailText" }
            Row {
                width: parent.width
                spacing: 16

                SettingsScreenHalf {
                    linkedTo: "ButtonManager_Settings.showEmailButton"

                    Heading { anchors.centerIn: parent; fontSize: 24; color: Theme.paper; linkedTo: "Settings.emailHideText" }
                }
                SettingsScreenHalf { text: "Change"; linkedTo: "ButtonManager_Settings.changeEmail" }
            }
            Item { width: 1; height: 12 }
            OptInButton { caption: "Email notifications"; linkedTo: "ButtonManager_Settings.emailOptInToggle"; tick.linkedTo: "OptInManager.emailToggle" }
            OptInButton { caption: "Push notifications"; linkedTo: "ButtonManager_Settings.pushNotificationsToggle"; tick.linkedTo: "OptInManager.pushToggle" }
            OptInButton { caption: "Let others watch my matches"; linkedTo: "ButtonManager_Settings.canSpectateButton"; tick.linkedTo: "OptInManager.spectatorToggle" }
            Item { width: 1; height: 12 }
            Button { width: parent.width; text: "Log out"; icon: "key"; linkedTo: "ButtonManager_Settings.logOutButton" }
            Button { id: exit; width: parent.width; text: "Exit game"; icon: "exit-door"; linkedTo: "ButtonManager_Settings.exitGameButton" }
        }

        SettingsScreenSection {
            title: "Learn and follow"

            Flow {
                width: parent.width
                spacing: 16

                SettingsScreenHalf { text: "Tutorials"; linkedTo: "ButtonManager_Settings.tutorialsButton" }
                SettingsScreenHalf { text: "Rule book"; linkedTo: "ButtonManager_Settings.ruleBookButton" }
                SettingsScreenHalf { text: "Keywords"; Listener { target: buttons; method: "OpenKeyWordsModal" } }
                SettingsScreenHalf { text: "Credits"; linkedTo: "ButtonManager_Settings.creditsButton" }
                SettingsScreenHalf { text: "Terms"; linkedTo: "ButtonManager_Settings.termsOfServiceButton" }
                SettingsScreenHalf { text: "Privacy"; linkedTo: "ButtonManager_Settings.privacyPolicyButton" }
            }
            Label { text: "Find us"; color: Theme.muted }
            Flow {
                width: parent.width
                spacing: 16

                SettingsScreenHalf { text: "Website"; linkedTo: "ButtonManager_Settings.followWebsiteButton" }
                SettingsScreenHalf { text: "Discord"; linkedTo: "ButtonManager_Settings.followDiscordButton" }
                SettingsScreenHalf { text: "Twitter"; linkedTo: "ButtonManager_Settings.followTwitterButton" }
                SettingsScreenHalf { text: "Facebook"; linkedTo: "ButtonManager_Settings.followFacebookButton" }
                SettingsScreenHalf { text: "Twitch"; linkedTo: "ButtonManager_Settings.followTwitchButton" }
                SettingsScreenHalf { text: "YouTube"; linkedTo: "ButtonManager_Settings.followYoutubeButton" }
            }
            Button { width: parent.width; text: "Share the game"; icon: "share"; linkedTo: "ButtonManager_Settings.shareButton" }
            Label { width: parent.width; centered: true; fontSize: Theme.small; color: Theme.muted; linkedTo: "UpdateUI.versionText" }
        }
    }
}
