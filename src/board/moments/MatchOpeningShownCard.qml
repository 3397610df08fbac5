import QtQuick
import Tessaran

CardSurface {
    readonly property alias painter: painter

    angles: Qt.vector3d(0, 180, 0)
    zoom: 1.18
    fade: 0

    CardTexture { id: painter; forceDontChangeName: true }
}
