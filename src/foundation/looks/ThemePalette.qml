import Tessaran

ColorPalette {
    yellow: Theme.gold
    orange: Theme.skill
    green: Theme.good
    ultraRare: "#ff9d4a"
    rare: "#c79bff"
    unCommon: "#6db6ff"
    common: Theme.muted
    bgGrayLight: Theme.panelTop
    bgGrayDark: Theme.panelBottom
    myLeaderboardPosition: "#5c4a24"
}
