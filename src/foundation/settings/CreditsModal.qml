import Tessaran

ReadingModal {
    name: "Credits"
    title: "Credits"
    entries: [
        ["Tessaran", "Designed and built by the Tessaran team. Thank you for playing."],
        ["Illustrations", "From game-icons.net, by Lorc, Delapouite and the site's other contributors, under the Creative Commons Attribution 3.0 licence. We have recoloured and composed them."],
        ["Lettering", "Cinzel, under the SIL Open Font License, and Open Sans, under the Apache License."],
        ["Sound and music", "Synthesised for this game."],
        ["Built with", "Qt, Boost, OpenAL Soft and QtKeychain."]
    ]
}
