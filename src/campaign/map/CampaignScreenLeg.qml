import QtQuick
import Tessaran

MapButton {
    id: leg
    property QtObject campaignButtons
    property string member
    property string lockedMethod: "ShowBuyHeroScreen"
    size: 130
    picture: "HeroProfilePics/" + member
    Listener { source: leg.open; target: campaignButtons; method: "OpenHeroLevels"; argument: leg.member }
    Listener { source: leg.locked; target: campaignButtons; method: leg.lockedMethod; argument: leg.member }
}
