import QtQuick
import Tessaran

MapButton {
    id: world
    property QtObject campaignButtons
    property string member
    readonly property alias portrait: world.portraitImage
    readonly property alias lockedPortrait: world.lockedImage
    picture: "HeroProfilePics/" + member
    Listener { source: world.open; target: campaignButtons; method: "OpenMastermindLevels"; argument: world.member }
    Listener { source: world.locked; target: campaignButtons; method: "ShowMastermindDependency" }
}
