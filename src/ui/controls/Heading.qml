import Tessaran

Label {
    titled: true
    fontSize: Theme.heading
    color: Theme.gold
}
