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
        // The feed hides and shows the headline to fade it in. Its own `live` is brought up to date after this
        // signal, so the panel's says whether it is on screen. Behind a modal's dimmer the new headline is shown at
        // once: a fade there would redraw the whole window, modal and all, for some thirty frames.
        onActiveChanged: if (active && panel.live && !feed.UnderModal()) fadeIn.restart()

        NumberAnimation { id: fadeIn; targets: [headline, picture]; property: "opacity"; from: 0.2; to: 1; duration: 450 }
    }
}
