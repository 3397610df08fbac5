import QtQuick
import Tessaran

Button {
    id: choice

    required property NewsPage page
    required property int entry

    name: "Button_News" + entry
    active: page.title !== ""
    width: 360
    height: 130
    selected: page.active

    Heading { anchors { fill: parent; margins: 20 } text: choice.page.title; color: Theme.paper; fontSize: 26; centered: true; fit: true }
    Listener { call: "News._SetIndex"; argument: choice.entry }
}
