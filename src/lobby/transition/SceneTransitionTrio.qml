import QtQuick
import Tessaran

SceneObject {
    id: trio

    property string kind
    property string caption

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 50 }
    height: 250

    Heading { width: parent.width; text: trio.caption; color: Theme.paper; centered: true }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 25

        Portrait { name: trio.kind + "_avatar_0"; width: 180; source: "HeroProfilePics/Random" }
        Portrait { name: trio.kind + "_avatar_1"; width: 180; source: "HeroProfilePics/Random" }
        Portrait { name: trio.kind + "_avatar_2"; width: 180; source: "HeroProfilePics/Random" }
    }
}
