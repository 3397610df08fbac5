import Tessaran

// Everything that keeps the client in touch with its servers. The screens link their controls to these managers.
SceneObject {
    name: "ServerLink"

    Network {
        id: hub
        masterSocketConnection: master
        gameSocketConnection: game
        mHandle: dispatcher
        // Network down, aborted, reset by the server, timed out, refused, no such host. A connection that could not be
        // made is as lost as one that broke: nothing else would ever try again.
        socketErrorCodes: [10050, 10053, 10054, 10060, 10061, 11001]
    }
    SocketConnection { id: master; network: hub; socketName: "Master" }
    SocketConnection { id: game; network: hub; socketName: "Game" }

    MessageHandler { id: dispatcher; processPackets: masterStream; processPacketsGame: gameStream }
    ProcessPackets { id: masterStream; serverName: "Master" }
    ProcessPackets { id: gameStream; serverName: "Game" }

    InternetChecker { timeoutTimes: [5000, 10000, 20000] }
    QuickReconnectSnapshot {}
    Login {}
    ServerErrorHandler {}

    Profile { totalLoginData: SOData {} }
    SendMessagesToServer {}
    AndroidPushNotifications {}

    Version {}
    StartTheGame {}

    // The screens that fill these are built after the start screens.
    Later {
        OptInManager { soCanSpectate: SOData { linkedTo: "UpdateUI.soCanSpectate" } }
        ABDownloader {}
    }
}
