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
    readonly property var paths: [roads, ysmayRoad, zurmRoad, zelvaneRoad, cindraxRoad, jowlsyRoad, quessaRoad, kalthisRoad, xandrelRoad]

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
            Connector { from: ysmayRoad.last; to: zurmRoad.first }
            Connector { from: zurmRoad.last; to: zelvaneRoad.first }
            Connector { from: zelvaneRoad.last; to: cindraxRoad.first }
            Connector { from: cindraxRoad.last; to: jowlsyRoad.first }
            Connector { from: jowlsyRoad.last; to: quessaRoad.first }
            Connector { from: quessaRoad.last; to: kalthisRoad.first }
            Connector { from: kalthisRoad.last; to: xandrelRoad.first }
            Connector { from: xandrelRoad.last; to: bossNode }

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
                Road { id: ysmayRoad; title: "Ysmay"; name: "Road_1"; character: "YsmayMindtwist"; x: 120; y: 900 }
                Road { id: zurmRoad; title: "Zurm"; name: "Road_2"; character: "ZurmMirebane"; x: 560; y: 300 }
                Road { id: zelvaneRoad; title: "Zelvane"; name: "Road_3"; character: "ZelvaneExilebrand"; x: 1000; y: 900 }
                Road { id: cindraxRoad; title: "Cindrax"; name: "Road_4"; character: "CindraxStormmaw"; x: 1440; y: 300 }
                Road { id: jowlsyRoad; title: "Jowlsy"; name: "Road_5"; character: "Jowlsy"; x: 1980; y: 900 }
                Road { id: quessaRoad; title: "Quessa"; name: "Road_6"; character: "Quessa"; x: 2520; y: 300 }
                Road { id: kalthisRoad; title: "Kalthis"; name: "Road_7"; character: "Kalthis"; x: 3260; y: 900 }
                Road { id: xandrelRoad; title: "Xandrel"; name: "Road_8"; character: "Xandrel"; x: 3800; y: 300 }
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

    component Road: SceneObject {
        id: road
        property alias character: path.character
        property alias title: heading.text
        readonly property var first: one
        readonly property var last: six
        width: 520
        height: 360
        CampaignPath { id: path; pathType: 0 }
        Label { id: heading; x: 150; y: -60; titled: true; outlined: true; fontSize: 44 }
        Connector { from: one; to: two; z: -1 }
        Connector { from: two; to: three; z: -1 }
        Connector { from: three; to: four; z: -1 }
        Connector { from: four; to: five; z: -1 }
        Connector { from: five; to: six; z: -1 }
        PathNode { id: one; x: 0; y: 180 }
        PathNode { id: two; x: 90; y: 20 }
        PathNode { id: three; x: 180; y: 180 }
        PathNode { id: four; x: 270; y: 20 }
        PathNode { id: five; x: 360; y: 180 }
        PathNode { id: six; x: 450; y: 20 }
    }
    component PathNode: LevelNode { scale: 0.62; transformOrigin: Item.TopLeft }
    component Connector: SceneObject {
        id: connector
        property SceneObject from
        property SceneObject to
        name: "Road_Between"
        height: 10
        PathArtUI { target1: connector.from; target2: connector.to }
        Rectangle { anchors.fill: parent; radius: 5; color: Theme.goldLight; opacity: 0.7 }
    }
}
