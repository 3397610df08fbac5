import QtQuick
import Tessaran

SceneObject {
    width: 520
    height: 580

    SceneObject {
        name: "Portrait"
        anchors.fill: parent

        Picture { name: "Image_Speaker"; anchors.fill: parent }
        TransformStates {
            states: [
                TransformState { name: "tiny"; scale: Qt.vector3d(0.55, 0.55, 1) },
                TransformState { name: "small"; scale: Qt.vector3d(0.75, 0.75, 1) },
                TransformState { name: "human"; scale: Qt.vector3d(0.9, 0.9, 1) },
                TransformState { name: "large"; scale: Qt.vector3d(1, 1, 1) },
                TransformState { name: "giant"; scale: Qt.vector3d(1.1, 1.1, 1) },
                TransformState { name: "none"; scale: Qt.vector3d(0.9, 0.9, 1) }
            ]
        }
    }
}
