import QtQuick
import Tessaran

Button {
    id: button
    property QtObject cheats

    required property string cheat

    width: 300
    height: 64
    fontSize: 22

    Listener { target: cheats; method: button.cheat }
}
