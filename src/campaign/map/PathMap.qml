import QtQuick
import Tessaran

// The whole campaign as one road across Calderis, Amberfell and the Lanterns: drag to pan, pinch or turn the wheel to
// zoom, and tap a level to look at it.
SceneObject {
    id: pathMap

    readonly property alias view: flick
    readonly property alias scaler: scaler
    readonly property alias levelText: chosen
    readonly property alias marker: marker
    readonly property alias markerLayer: markerLayer
    // The roads container, then each world's road.
    readonly property list<SceneObject> paths: [roads, ysmayRoad, zurmRoad, zelvaneRoad, cindraxRoad, jowlsyRoad, quessaRoad, kalthisRoad, xandrelRoad]

    name: "PathMap"
    active: false
    blocking: true

    MapMover { view: flick; map: scaler }
    PinchZoom { id: zoom; mapScaler: scaler; scroll: flick }

    Rectangle { anchors.fill: parent; color: Theme.night }
    Flickable {
        id: flick

        anchors.fill: parent
        clip: true
        contentWidth: scaler.width * scaler.scale
        contentHeight: scaler.height * scaler.scale
        boundsBehavior: Flickable.StopAtBounds

        SceneObject {
            id: scaler

            name: "MapScaler"
            width: 4800
            height: 1500
            scale: 0.66
            transformOrigin: Item.TopLeft

            Row {
                Picture { width: 1600; height: 1500; fit: "cover"; source: "CampaignBackgrounds/Core" }
                Picture { width: 1600; height: 1500; fit: "cover"; source: "CampaignBackgrounds/Amberfell" }
                Picture { width: 1600; height: 1500; fit: "cover"; source: "CampaignBackgrounds/Lanterns" }
            }
            // The marker of the level on show stands behind the roads.
            SceneObject {
                id: markerLayer
                name: "MarkerLayer"
                anchors.fill: parent
                SceneObject {
                    id: marker
                    name: "CurrentLevelArt"
                    width: 150
                    height: 150
                    active: false
                    Halo { reach: 24; radius: 75 }
                }
            }
            // The roads between worlds.
            PathMapConnector { from: ysmayRoad.last; to: zurmRoad.first }
            PathMapConnector { from: zurmRoad.last; to: zelvaneRoad.first }
            PathMapConnector { from: zelvaneRoad.last; to: cindraxRoad.first }
            PathMapConnector { from: cindraxRoad.last; to: jowlsyRoad.first }
            PathMapConnector { from: jowlsyRoad.last; to: quessaRoad.first }
            PathMapConnector { from: quessaRoad.last; to: kalthisRoad.first }
            PathMapConnector { from: kalthisRoad.last; to: xandrelRoad.first }
            PathMapConnector { from: xandrelRoad.last; to: bossNode }

            // The roads, each its world's number among its siblings; the first is the gate where they begin.
            SceneObject {
                id: roads
                name: "Roads"
                anchors.fill: parent

                SceneObject {
                    name: "Gate"
                    x: 20
                    y: 1160
                    width: 200
                    height: 200
                    Glyph { anchors.fill: parent; icon: "castle"; color: Theme.gold }
                }
                PathMapRoad { id: ysmayRoad; title: "Ysmay"; name: "Road_1"; character: "YsmayMindtwist"; x: 120; y: 900 }
                PathMapRoad { id: zurmRoad; title: "Zurm"; name: "Road_2"; character: "ZurmMirebane"; x: 560; y: 300 }
                PathMapRoad { id: zelvaneRoad; title: "Zelvane"; name: "Road_3"; character: "ZelvaneExilebrand"; x: 1000; y: 900 }
                PathMapRoad { id: cindraxRoad; title: "Cindrax"; name: "Road_4"; character: "CindraxStormmaw"; x: 1440; y: 300 }
                PathMapRoad { id: jowlsyRoad; title: "Jowlsy"; name: "Road_5"; character: "Jowlsy"; x: 1980; y: 900 }
                PathMapRoad { id: quessaRoad; title: "Quessa"; name: "Road_6"; character: "Quessa"; x: 2520; y: 300 }
                PathMapRoad { id: kalthisRoad; title: "Kalthis"; name: "Road_7"; character: "Kalthis"; x: 3260; y: 900 }
                PathMapRoad { id: xandrelRoad; title: "Xandrel"; name: "Road_8"; character: "Xandrel"; x: 3800; y: 300 }
            }

            SceneObject {
                id: bossNode
                name: "BossNode"
                x: 4480
                y: 860
                width: 240
                height: 240
                StageBossNodeAnimation {
                    image1: bossBack
                    image2: bossFront
                    mastermindSprites: ["HeroProfilePics/YsmayMindtwist Epic", "HeroProfilePics/CindraxStormmaw Epic", "HeroProfilePics/Xandrel Epic"]
                    animationSpeed: 2.5
                }
                Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.well; border { width: 6; color: Theme.attack } }
                Picture { id: bossBack; anchors { fill: parent; margins: 12 } radius: width / 2; fit: "cover"; opacity: 0.4 }
                Picture { id: bossFront; anchors { fill: parent; margins: 12 } radius: width / 2; fit: "cover" }
                Label { anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 8 } text: "Stage Boss"; titled: true; outlined: true; fontSize: 30 }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => zoom.OnScroll((wheel.angleDelta.y || wheel.angleDelta.x) / 12)
    }

    Panel {
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        width: 900
        height: 110
        Label { id: chosen; name: "Text_PathLevel"; x: 28; anchors.verticalCenter: parent.verticalCenter; width: 520; maxLines: 1; fit: true; text: "Tap a level on the road." }
        Button { name: "Button_OpenChosenLevel"; anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 20 } width: 300; text: "To this level"; icon: "crossed-swords"; primary: true; Listener { call: "UpdateUI_Campaign.OpenChosenLevel" } }
    }
    Button { name: "Button_ClosePathMap"; anchors { right: parent.right; top: parent.top; margins: Theme.margin } width: 64; icon: "cross-mark"; Listener { call: "UpdateUI_Campaign.TogglePathMap"; argument: false } }
}
