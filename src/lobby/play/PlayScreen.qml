import QtQuick
import Tessaran

// The six modes as cards, above what the selected one offers.
MenuScreen {
    id: screen

    name: "Play"
    displayName: "Play"
    description: "Choose how you will stand against the masterminds."
    backdrop: "Dusk"

    ButtonManager_Play {
        id: buttons

        campaignButton: campaign; gauntletButton: gauntlet; coopButton: coop
        vsFriendsButton: friends; trainingButton: training; raidsButton: raids
        campaignPlayButton: playCampaign; viewExpansionsButton: expansions
        gauntletPlayButton: playGauntlet; needEnergyButton: needEnergy; energyBarButton: energy; rewardsContentButton: prizes
        coopPlayButton: playCoop; vsFriendsSetupButton: setUpFriends; trainingSetupButton: setUpTraining
        tournamentButton: joinTable; tournamentInputField: tableCode
    }
    UpdateUI_Play {
        playStates: modes; gauntletButtonStates: gauntletLooks
        titleText: title; descriptionText: blurb; selection: marker; gauntletEnergyBar: gauntletBar.bar
        campaignParent: campaign; gauntletParent: gauntlet; coopParent: coop
        vsFriendsParent: friends; trainingParent: training; raidsParent: raids
    }

    Item {
        anchors.centerIn: screen.area
        width: 1840
        height: 900

        Row {
            spacing: Theme.gap

            ModeCard { id: campaign; name: "Mode_Campaign"; picture: "Campaign"; title: "Campaign"; players: "1 player"; selected: campaignPage.active }
            ModeCard { id: gauntlet; name: "Mode_Gauntlet"; picture: "Gauntlet"; title: "Gauntlet"; players: "3 players"; selected: gauntletPage.active }
            ModeCard { id: coop; name: "Mode_Coop"; picture: "Coop"; title: "Co-op"; players: "Up to 5 players"; selected: coopPage.active }
            ModeCard { id: friends; name: "Mode_Friends"; picture: "Friends"; title: "VS Friends"; players: "By invitation"; selected: friendsPage.active }
            ModeCard { id: training; name: "Mode_Training"; picture: "Training"; title: "Training"; players: "1 player"; selected: trainingPage.active }
            ModeCard { id: raids; name: "Mode_Raids"; picture: "Raids"; title: "Raids"; players: interactable ? "Open now" : "No raid just now"; interactable: false }
        }
        SceneObject {
            id: marker

            name: "Selection"
            z: -1
            width: campaign.width
            height: campaign.height

            Halo { reach: 14; radius: Theme.radius }
            Rectangle { x: (parent.width - width) / 2; y: parent.height - 18; width: 36; height: 36; rotation: 45; color: Theme.gold; antialiasing: true }
        }

        Panel {
            anchors { fill: parent; topMargin: 506 }

            Heading { id: title; name: "Text_ModeTitle"; x: 50; y: 34; fontSize: 64 }
            Label { id: blurb; name: "Text_ModeDescription"; x: 50; y: 134; width: 720; fontSize: 30 }

            SceneObject {
                anchors { fill: parent; margins: 50; leftMargin: 830 }

                States { id: modes; fromChildren: true }

                Page {
                    id: campaignPage

                    name: "campaign"

                    PlayScreenHint { icon: "treasure-map"; text: "Follow the story world by world. Each level holds three stars and a reward." }
                    PlayScreenExtra { id: expansions; name: "Button_ViewExpansions"; text: "Expansions"; icon: "open-book" }
                    PlayScreenStart { id: playCampaign; name: "Button_PlayCampaign"; text: "Open the map" }
                }
                Page {
                    id: gauntletPage

                    name: "gauntlet"

                    States {
                        id: gauntletLooks

                        linkedTo: "Profile.guantletButtonStates"
                        stateList: [
                            State { sName: "Play"; goState: [playGauntlet, energy, gauntletBarPlace] },
                            State { sName: "normal"; goState: [playGauntlet, energy, gauntletBarPlace] },
                            State { sName: "NeedEnergy"; goState: [needEnergy, energy, gauntletBarPlace] },
                            State { sName: "PlayWithoutEnergy"; goState: [playGauntlet] }
                        ]
                    }
                    PlayScreenHint { icon: "podium-winner"; text: "Beat the mastermind together, but only first place wins the prize." }
                    Button {
                        id: energy

                        name: "Button_GauntletEnergy"
                        anchors { right: parent.right; bottom: playGauntlet.top; bottomMargin: Theme.gap }
                        width: playGauntlet.width
                        text: "Costs 6 energy"
                        icon: "power-lightning"
                    }
                    // The slots that a match would spend show as about to go; the bar's own look follows the energy.
                    SceneObject {
                        id: gauntletBarPlace

                        anchors { right: parent.right; bottom: energy.top; bottomMargin: Theme.gap }
                        width: playGauntlet.width
                        height: 60

                        EnergyTube { id: gauntletBar; name: "EnergyBar_gauntlet"; anchors.right: parent.right; scale: 0.7; transformOrigin: Item.TopRight }
                    }
                    PlayScreenExtra { id: prizes; name: "Button_Prizes"; text: "Prizes"; icon: "open-treasure-chest"; Listener { target: buttons; method: "ViewChestContents" } }
                    PlayScreenStart { id: playGauntlet; name: "Button_PlayGauntlet"; text: "Enter" }
                    PlayScreenStart { id: needEnergy; name: "Button_NeedEnergy"; text: "Get energy"; active: false }
                }
                Page {
                    id: coopPage

                    readonly property var setKeys: ["core", "amberfell", "quib6"]

                    name: "co-op"

                    ExpansionManager { id: sets; expansions: coopPage.setKeys }

                    Pager {
                        id: setPager

                        name: "ExpansionSelector"
                        width: 480
                        height: 200

                        CellSpawner {
                            intScript: sets
                            cell: Component {
                                Picture { property int index; width: setPager.pageWidth; height: setPager.pageHeight; source: "Logos/" + coopPage.setKeys[index] }
                            }
                        }
                        Listener { source: setPager.paging; event: "onPageChange"; target: sets; method: "SetExpansionType" }
                    }
                    Label { anchors.right: parent.right; y: 20; width: playCoop.width; text: "Pick the set to play with. Bots fill the seats that stay empty."; color: Theme.muted }
                    PlayScreenExtra { name: "Button_CustomMatch"; text: "Custom match"; icon: "settings-knobs"; Listener { call: "Menu.OpenModal"; argument: "CustomMatch" } }
                    PlayScreenStart { id: playCoop; name: "Button_PlayCoop"; text: "Find a match" }
                }
                Page {
                    id: friendsPage

                    name: "vs friends"

                    ButtonManager_Tournament { codeField: tableCode }

                    Heading { text: "Tournament table"; fontSize: 28 }
                    Label { y: 44; width: 480; text: "Got a code from a table's host? Enter it to take a seat."; fontSize: 22; color: Theme.muted }
                    InputField { id: tableCode; name: "Input_TableCode"; y: 126; placeholder: "Table code"; characterLimit: 24 }
                    PlayScreenExtra { id: joinTable; name: "Button_Tournament"; text: "Join table"; icon: "round-table"; interactable: tableCode.text !== "" }
                    PlayScreenStart { id: setUpFriends; name: "Button_SetUpFriends"; text: "Host a match" }
                }
                Page {
                    id: trainingPage

                    name: "training"

                    PlayScreenHint { icon: "archery-target"; text: "Just you against a mastermind of your choice. It costs no energy." }
                    PlayScreenExtra { name: "Button_QuickStart"; text: "Quick start"; icon: "fast-forward-button"; Listener { target: buttons; method: "SkipSetupVSFriends" } }
                    PlayScreenStart { id: setUpTraining; name: "Button_SetUpTraining"; text: "Set up" }
                }
                Page { name: "raids" }
            }
        }
    }
}
