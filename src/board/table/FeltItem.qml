import QtQuick
import Tessaran

// Something printed on the felt, centred on a point of the table. Sizes are at 100 pixels a unit.
SceneObject {
    property vector3d at

    x: 100 * at.x - width / 2
    y: -100 * at.z - height / 2
}
