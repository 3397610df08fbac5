import QtQuick
import Tessaran

// The scene that the program starts in. It only assembles: every screen and manager is described in its own folder.
// The program loads it in stages: the start screens and what they use first, and the Later parts once the first of them
// has been shown (Scenes::LoadStaged).
ScreenLayer {
    name: "Menu"

    // Managers, which go on running during a match.
    SceneObject {
        name: "Managers"

        Log {}
        GameScene {}
        AnimationManager {}
        DeviceInfo { linkedTo: "changeAspectRatio.deviceInfo" }
        ChangeAspectRatio {}
        UIAspectRatioMenu {}
        PlayerPrefCheck {}
        ThemePalette {}
        Catalogue {}
        Data_ScoreTracker {}

        // These link into the later screens.
        Later {
            Settings {}
            UpdateUI {}
            FeatureInfoManager {}
            Data_GlobalChat {}
            LeagueCountdown {}
            RaidCountdown {}
        }
    }
    ServerLink {}

    // Full-screen menus: each is the state of Menu.menuStates that bears its name.
    MenuShell {
        SplashScreen {}
        CheckConnectionScreen {}
        NoConnectionScreen {}
        UpdateScreen {}
        LoginScreen {}
        ReconnectingScreen {}
        LoadingScreen {}

        // No start screen needs these.
        Later {
            MainScreen {}
            SettingsScreen {}
            Library {}
            PlayScreen {}
            QueueScreen {}
            MatchOptionsScreen {}
            PrivateLobbyScreen {}
            TournamentScreen {}
            SpectatorScreen {}
            FriendsScreen {}
            ProfileScreen {}
            CollectionScreen {}
            ChestInventoryScreen {}
            ChestShopScreen {}
            SilverShopScreen {}
            ShopScreen {}
            DealsScreen {}
            ExpansionsScreen {}
            LevelEditorScreen {}
            CampaignScreen {}
            RaidsScreen {}
        }
    }

    // Modals: each is the state of Menu.modalStates that bears its name.
    ModalLayer {
        Later {
            DownloadAssetsModal {}
            ChangeEmailModal {}
            SlidesModal {}
            TermsModal {}
            EmailOptInModal {}
            InputForms {}
            FeatureCallout {}
            CreditsModal {}
            KeyWordsModal {}
            SavedMatchModal {}
            SoloRulesModal {}
            CustomMatchModal {}
            ScoreModal {}
            RateModal {}
            NewsModal {}
            DisplayTextModal {}
            LeagueModal {}
            ReportModal {}
            ItemViewerModal {}
            ChestContentsModal {}
            ChestPercentagesModal {}
            BuyMasterMindModal {}
            BuyHeroModal {}
            Buy3DModal {}
            BuySquireMusterModal {}
            PacksModal {}
            BuyItemModal {}
            CheatsModal {}
            StoryModal {}
            UseEnergyModal {}
            EnergyModal {}
            PrestigeModal {}
            LootItemModal {}
            ChooseChestModal {}
            RaidRewardRulesModal {}
            CampaignLeaderboardModal {}
            ScoreCalculatorModal {}
            TutorialModal {}
        }
    }

    MessageLayer {}

    Later {
        AudioDesk { mixer.linkedTo: "Settings.masterMixer" }
        DevTools {}
    }
}
