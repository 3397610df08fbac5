import QtQuick
import Tessaran

// The hub that a sign-in leads to.
MenuScreen {
    id: screen

    name: "Main"
    backdrop: "Menu"
    hasHeader: false
    hasBalances: true

    UpdateUI_Main {
        callToActionStates: banner.machine
        tabWindowStates: tabs.machine
        dailyQuestNotifcationStates: questMarks
        soNewGlobalMessage: SOData { linkedTo: "Data_GlobalChat.newGlobalMessage" }
        newGlobalMessageNotification: chatMark
    }

    ProfilePlate { x: 24; y: 20 }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        text: "TESSARAN"
        fontSize: 104
        outlined: true
    }

    Picture {
        id: character
        name: "Character"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220; bottom: play.top; bottomMargin: 10 }
        width: 720
        opacity: 0

        MenuCharacterLoop { id: loop; image: character; onShownChanged: (shown ? fadeIn : fadeOut).restart() }
        NumberAnimation { id: fadeIn; target: character; property: "opacity"; to: 1; duration: 500; onStarted: fadeOut.stop() }
        NumberAnimation { id: fadeOut; target: character; property: "opacity"; to: 0; duration: 500; onFinished: loop._ChooseRandomCharacter() }
    }
    Button {
        id: play
        name: "Button_Play"
        linkedTo: "ButtonManager_MainMenu.playButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: tiles.top; bottomMargin: 56 }
        width: 400
        height: 112
        primary: true
        fontSize: 56
        text: "PLAY"
    }
    Row {
        id: tiles
        // Narrow enough to leave room for three side buttons at either end, at 4:3 too.
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        spacing: 12

        TileButton { width: 172; text: "Shop"; icon: "shop"; linkedTo: "ButtonManager_MainMenu.shopButton" }
        TileButton { width: 172; text: "Silver Shop"; icon: "two-coins"; linkedTo: "ButtonManager_MainMenu.silverShopButton" }
        TileButton { width: 172; text: "Chests"; icon: "open-treasure-chest"; linkedTo: "ButtonManager_MainMenu.chestInventoryButton" }
        TileButton { width: 172; text: "Collection"; icon: "card-random"; linkedTo: "ButtonManager_MainMenu.collectionsButton" }
        TileButton { width: 172; text: "Library"; icon: "book-cover"; linkedTo: "ButtonManager_MainMenu.libraryButton" }
        TileButton {
            width: 172
            text: "Friends"
            icon: "three-friends"
            linkedTo: "ButtonManager_MainMenu.friendsButton"

            NoticeMark { name: "Mark_Friends"; active: false; linkedTo: "Friends.notificationBadge" }
        }
        TileButton { width: 172; text: "Spectate"; icon: "all-seeing-eye"; linkedTo: "ButtonManager_MainMenu.spectatorButton" }
    }
    Row {
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: tiles.verticalCenter }
        spacing: 12

        MainScreenSideButton {
            id: quests
            name: "Button_Quests"
            symbol: "checklist"
            linkedTo: "ButtonManager_MainMenu.dailyQuestsButton"

            States { id: questMarks; stateList: [State { sName: "On"; goState: [questMark] }, State { sName: "Off" }] }
            NoticeMark { id: questMark; name: "Mark_Quests"; active: false }
        }
        MainScreenSideButton {
            id: chat
            name: "Button_Chat"
            symbol: "chat-bubble"
            linkedTo: "ButtonManager_MainMenu.globalChatButton"

            NoticeMark { id: chatMark; name: "Mark_Chat"; active: false }
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: tiles.verticalCenter }
        spacing: 12

        MainScreenSideButton { name: "Button_Tutorials"; symbol: "help"; Listener { call: "MenuButtonManager.ProfileBarTutorialButton" } }
        MainScreenSideButton { name: "Button_News"; symbol: "newspaper"; linkedTo: "ButtonManager_MainMenu.newsButton" }
        MainScreenSideButton { name: "Button_Share"; symbol: "share"; linkedTo: "ButtonManager_MainMenu.shareButton" }
    }

    CallToAction { id: banner; anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter; verticalCenterOffset: -40 } }
    TabWindow {
        id: tabs
        anchors { left: parent.left; top: parent.top; bottom: tiles.top; leftMargin: Theme.margin; topMargin: 150; bottomMargin: Theme.gap }
    }

    FeatureInfo { linkedTo: "FeatureInfoManager.mainMenuFeatures"; featureName: "ContinueGame"; displayType: FeatureInfo.Modal }
    FeatureInfo { linkedTo: "FeatureInfoManager.mainMenuFeatures"; featureName: "Tutorial"; displayType: FeatureInfo.Modal }
    FeatureInfo {
        linkedTo: "FeatureInfoManager.mainMenuFeatures"
        featureName: "AddEmail"
        displayType: FeatureInfo.InputForm
        playerPrefLogic: MainMenu_AddEmail {}
    }
    FeatureInfo {
        linkedTo: "FeatureInfoManager.mainMenuFeatures"
        featureName: "Quests"
        originalImage: quests.glyph
        overlaySprite: "Icons/checklist"
        windowPosition: Qt.vector2d(-260, 20)
    }
}
