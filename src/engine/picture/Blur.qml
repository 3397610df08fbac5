import QtQuick
import Tessaran

// Shows `subject` blurred; lay it over that item, outside it. The work is done at a fraction of the size.
SceneObject {
    id: blur

    property Item subject
    // About how many pixels melt into one.
    property real strength: 10

    ShaderEffectSource {
        id: shrunk
        sourceItem: blur.visible ? blur.subject : null
        textureSize: Qt.size(blur.width / blur.strength, blur.height / blur.strength) // qmllint disable type
        visible: false
    }
    ShaderEffect {
        readonly property Item source: shrunk
        readonly property vector2d reach: Qt.vector2d(0.8 * blur.strength / width, 0.8 * blur.strength / height)

        anchors.fill: parent
        fragmentShader: "qrc:/shaders/blur.frag.qsb"
    }
}
