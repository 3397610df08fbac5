import QtQuick
import Tessaran

// The question before something that costs energy. Its looks are by world, 0 to 8; the confirm button is given its
// action by whoever asks.
Modal {
    name: "UseEnergy"
    title: "Use energy"
    width: 900
    height: 560
    closeCall: ""

    SceneObject {
        name: "Modal_UseEnergy"
        anchors.fill: parent

        States { id: looks; linkedTo: "EnergyManager.useEnergyStates"; fromChildren: true }
        Repeater {
            model: ["Core", "Core", "Core", "Core", "Core", "Amberfell", "Amberfell", "Lanterns", "Lanterns"]
            Picture {
                required property string modelData
                required property int index
                decoration: true
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                width: 420
                height: 180
                source: "CampaignBackgrounds/" + modelData
                visible: looks.currentStateIndex === index
            }
        }
        SceneObject { name: "0" }
        SceneObject { name: "1" }
        SceneObject { name: "2" }
        SceneObject { name: "3" }
        SceneObject { name: "4" }
        SceneObject { name: "5" }
        SceneObject { name: "6" }
        SceneObject { name: "7" }
        SceneObject { name: "8" }

        Glyph { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 50 } width: 90; icon: "power-lightning"; color: Theme.gold }
        Label { name: "var_EnergyCost"; linkedTo: "EnergyManager.useEnergyText"; anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 210 } centered: true; fontSize: 30 }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            spacing: Theme.gap

            Button { name: "Button_DeclineEnergy"; width: 260; text: "Not now"; Listener { call: "EnergyManager.UseEnergyDecline" } }
            Button { name: "Button_UseEnergy"; linkedTo: "EnergyManager.confirmUseEnergyButton"; width: 260; text: "Play"; icon: "power-lightning"; primary: true }
        }
    }
}
