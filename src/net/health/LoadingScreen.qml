import Tessaran

TitleScreen {
    id: screen

    name: "Loading"
    status: "Loading"

    Loading {}
    Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: screen.below }
}
