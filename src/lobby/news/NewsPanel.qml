import QtQuick
import Tessaran

// The main menu's headline, which opens the news.
Button {
    id: panel

    name: "NewsPanel"
    width: 430
    height: 470

    News { id: feed; headlineText: headline; headlineImage: picture }
    Listener { target: feed; method: "OpenHeadline" }
    Listener { call: "SoundController.PlayInMenu"; argument: "buttonClick" }

    Rectangle { anchors.fill: picture; radius: 8; color: Theme.well }
    Glyph { anchors.centerIn: picture; width: 150; icon: "newspaper"; color: Theme.line }
    Picture { id: picture; x: 12; y: 12; width: panel.width - 24; height: 290; fit: "cover"; radius: 8 }
    Heading { x: 26; y: 312; text: "News" }
    Label { x: 26; y: 360; active: headline.text === ""; text: "Nothing new today."; color: Theme.muted; fontSize: 22 }
    Label {
        id: headline
        name: "Text_Headline"
        x: 26
        y: 360
        width: panel.width - 52
        fontSize: 22
        maxLines: 3
        // Each new headline is shown at once, with no fade: it changes every few seconds for as long as the menu
        // is up, and each frame of a fade redraws the whole window.
    }
}
