import QtQuick
import Tessaran

Item {
    width: 20
    height: 32

    Rectangle { x: -2; y: 6; width: 24; height: 6; radius: 3; rotation: 45; color: Theme.gold; antialiasing: true }
    Rectangle { x: -2; y: 20; width: 24; height: 6; radius: 3; rotation: -45; color: Theme.gold; antialiasing: true }
}
