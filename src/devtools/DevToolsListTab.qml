import QtQuick
import Tessaran

Button {
    id: tab
    property var listView

    required property string list

    height: 56
    fontSize: 20
    selected: listView.shown === list

    Listener { target: listView; method: "Show"; argument: tab.list }
}
