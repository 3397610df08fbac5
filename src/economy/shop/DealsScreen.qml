import QtQuick
import Tessaran

// The deal of the day.
MenuScreen {
    id: screen

    name: "Deals"
    displayName: "Deals"
    description: "A gift every day, then offers for gold. Each is yours once."

    Shop { dealsStates: dealStates; amberfellOffer: amberfell }
    SceneObject { id: amberfell; active: false }

    Panel {
        anchors { horizontalCenter: screen.area.horizontalCenter; top: screen.area.top; bottom: screen.area.bottom }
        width: 1300

        States { id: dealStates; fromChildren: true; initial: "Loading" }
        SceneObject { name: "Loading"; anchors.fill: parent; Spinner { anchors.centerIn: parent } }
        SceneObject { name: "No Deal"; anchors.fill: parent; Label { anchors.centerIn: parent; color: Theme.muted; text: "No deal today. Come back tomorrow." } }
        SceneObject {
            name: "ShowText"; anchors.fill: parent
            Picture { anchors { fill: parent; margins: 28; bottomMargin: 300 } source: "Deals/Gift"; fit: "cover"; radius: Theme.radius; opacity: 0.4 }
        }
        SceneObject {
            name: "ShowImage"; anchors.fill: parent
            Picture { name: "downloadedImage"; anchors { fill: parent; margins: 28; bottomMargin: 300 } fit: "cover"; radius: Theme.radius }
        }
        SceneObject {
            anchors.fill: parent

                Column {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 28 }
                spacing: 14
    
                Heading { name: "Title"; width: parent.width; fontSize: 44; fit: true; maxLines: 1 }
                Label { name: "Description"; width: parent.width; height: 80; color: Theme.muted }
                Row {
                    spacing: 20
                    Glyph { width: 48; icon: "gold-bar"; color: Theme.goldLight; y: 12 }
                    Label { name: "CostText"; height: 72; valign: Text.AlignVCenter; fontSize: 40; bold: true }
                    Button { id: claimDeal; name: "Button_ClaimDeal"; linkedTo: "ButtonManager_Shop.purchaseDealButton"; width: 360; text: "Take it"; icon: "present"; primary: true }
                }
            }
        }
    }
}
