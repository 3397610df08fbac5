import QtQuick
import Tessaran

Button { width: 60; height: 60; bare: true; icon: "play-button" }
