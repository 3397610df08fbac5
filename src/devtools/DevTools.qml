import QtQuick
import Tessaran

// The developer tools of the menu scene, which go on running during a match. Only a debug build shows the bar that
// leads to them; their settings are edited through the console.
SceneObject {
    name: "DevTools"

    DebugPlaybackServerMessages {}
    DebugPaths {}
    DebugObjects { debugObjects: [bar, frameRate] }
    DebugSendJson {}
    ExecuteMessages {}
    DebugForceDisconnect {}
    RefreshServerMessage {}
    DebugParseJSON {}
    TestHarness {}

    ScreenLayer {
        id: layer

        name: "DevToolsLayer"
        order: 190

        // A band across the top of the screen, whether the bar is open or not: a fiftieth of the screen's height, and
        // its text as high.
        Label {
            id: frameRate

            name: "Text_FrameRate"
            width: layer.width
            height: layer.height * 2 / 100
            fontSize: Math.floor(layer.height * 2 / 100)
            valign: Text.AlignVCenter
            maxLines: 1
            color: "#00ff00"

            DisplayFPS { text: frameRate }
        }

        SceneObject {
            id: bar

            name: "DevToolsBar"
            // At the bottom edge, under the menus' buttons and the hand, clear of every title and of the tutorial's
            // skip button; the row opens above the handle.
            x: (parent.width - width) / 2
            y: parent.height - height - 2
            width: column.width
            height: column.height

            DevToolsBar { id: handle; tools: tools }

            Column {
                id: column

                spacing: 6

                SceneObject {
                    id: tools

                    width: row.width
                    height: row.height

                    Row {
                        id: row

                        spacing: 10

                        DevToolsBarButton { name: "Button_Traffic"; text: "Traffic"; Listener { target: view; method: "Toggle" } }
                        DevToolsBarButton { name: "Button_LevelEditor"; text: "Levels"; Listener { call: "Menu.OpenMenu"; argument: "LevelEditor" } }
                        DevToolsBarButton { name: "Button_OpenCheats"; text: "Account"; linkedTo: "ButtonManager_Cheats.openCheatsModalButton" }
                    }
                }
                Button { name: "Button_DevTools"; anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 32; fontSize: 15; text: "Dev tools"; Listener { target: handle; method: "Toggle" } }
            }
        }

        Panel {
            id: traffic

            name: "TrafficPanel"
            active: false
            anchors.centerIn: parent
            width: 1500
            height: 900

            TrafficView { id: view; listText: entries; countText: count; searchField: search }
            ShareDebug { id: share }

            Heading { x: 30; y: 24; text: "Traffic" }
            Label { id: count; name: "Text_TrafficCount"; x: 200; y: 34; color: Theme.muted }
            Button { name: "Button_CloseTraffic"; x: traffic.width - width - 20; y: 20; height: 60; icon: "cross-mark"; Listener { target: traffic; method: "SetActive"; argument: false } }

            Row {
                x: 30; y: 96
                spacing: 10

                DevToolsListTab { listView: view; name: "Tab_Received"; text: "Received"; list: "messagesFROMServer" }
                DevToolsListTab { listView: view; name: "Tab_Sent"; text: "Sent"; list: "messagesSENTToServer" }
                DevToolsListTab { listView: view; name: "Tab_Found"; text: "Found"; list: "searchMessages" }
                DevToolsListTab { listView: view; name: "Tab_Log"; text: "Log"; list: "masterLog" }
                DevToolsListTab { listView: view; name: "Tab_Packets"; text: "Packets"; list: "packetsFROMServer" }
            }
            Row {
                x: 30; y: 168
                spacing: 10

                InputField {
                    id: search
                    name: "Input_TrafficSearch"
                    width: 700
                    height: 56
                    placeholder: "Search what was received"
                    Listener { event: "onValueChanged"; target: view; method: "SearchFor" }
                }
                Button { name: "Button_ClearTraffic"; height: 56; fontSize: 20; text: "Clear"; Listener { target: view; method: "Clear" } }
                Button { name: "Button_ShareTraffic"; height: 56; fontSize: 20; text: "Copy all received"; primary: true; Listener { target: share; method: "_bShare" } }
            }

            Rectangle { anchors.fill: scroller; anchors.margins: -4; radius: Theme.radius; color: Theme.well }
            ScrollView {
                id: scroller

                x: 34; y: 248
                width: traffic.width - 68
                height: traffic.height - 282

                Label { id: entries; name: "Text_TrafficEntries"; width: parent.width; fontSize: Theme.small }
            }
        }
    }
}
