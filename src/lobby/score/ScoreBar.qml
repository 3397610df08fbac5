import QtQuick
import Tessaran

// A bar of 0 to 100 with the three stars standing on it.
ProgressBar {
    id: bar

    property real starSize: 48
    // How far above the bar's middle the stars' middles are.
    property real starLift: (starSize + height) / 2 + 8
    // The links that the stars' machines join, and their captions.
    property string starLinks
    property string thresholdLinks

    height: 28

    // Stat_Score moves each star to the left and 40 up, so the rail is mirrored and the stars start that much lower.
    SceneObject {
        name: "Stars"
        z: 1
        anchors.fill: parent
        transform: Scale { xScale: -1 }

        ScoreBarStar { scoreBar: bar;}
        ScoreBarStar { scoreBar: bar;}
        ScoreBarStar { scoreBar: bar;}
    }
}
