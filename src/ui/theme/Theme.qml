pragma Singleton
import QtQuick

// Every colour, font and measure that screens share.
QtObject {
    readonly property color night: "#0f1220"
    readonly property color panelTop: "#262b47"
    readonly property color panelBottom: "#151829"
    readonly property color well: "#0b0d18"
    readonly property color line: "#3b4168"
    readonly property color dimmer: "#c0070812"
    readonly property color gold: "#e2b85c"
    readonly property color goldLight: "#f4d892"
    readonly property color goldDark: "#b47d28"
    readonly property color edge: "#a8894c"
    readonly property color paper: "#f1e4c6"
    readonly property color muted: "#a9abc4"
    readonly property color ink: "#1b1420"
    readonly property color good: "#62d486"
    readonly property color bad: "#ff8378"

    readonly property color attack: "#b8322c"
    readonly property color recruit: "#c08a1e"
    readonly property color cost: "#2f6fb5"
    readonly property color strength: "#3f8f52"
    readonly property color intelligence: "#22909a"
    readonly property color skill: "#c26a25"
    readonly property color magic: "#7d4cb5"
    readonly property color ranged: "#3671b8"

    readonly property string titleFont: "Cinzel"
    readonly property string textFont: "Open Sans"
    readonly property int small: 20
    readonly property int body: 26
    readonly property int heading: 34
    readonly property int title: 48

    readonly property int radius: 14
    readonly property int gap: 20
    readonly property int margin: 40
    // The part of a menu's top that the header and the profile bar take.
    readonly property int headerHeight: 130
    readonly property int quick: 110
    readonly property int ease: 220
}
