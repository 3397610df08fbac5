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

        SceneObject {
            name: "Looks"
            anchors.fill: parent

            States { linkedTo: "EnergyManager.useEnergyStates"; fromChildren: true }
            UseEnergyModalLook { name: "0"; land: "Core" }
            UseEnergyModalLook { name: "1"; land: "Core" }
            UseEnergyModalLook { name: "2"; land: "Core" }
            UseEnergyModalLook { name: "3"; land: "Core" }
            UseEnergyModalLook { name: "4"; land: "Core" }
            UseEnergyModalLook { name: "5"; land: "Amberfell" }
            UseEnergyModalLook { name: "6"; land: "Amberfell" }
            UseEnergyModalLook { name: "7"; land: "Lanterns" }
            UseEnergyModalLook { name: "8"; land: "Lanterns" }
        }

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
