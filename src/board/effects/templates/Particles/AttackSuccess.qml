import QtQuick
import Tessaran

OneShot {
    name: "AttackSuccess"

    Burst { width: 200; height: 290; color: "#ff9070"; endColor: Theme.attack; count: 40; speed: 160; gravity: -180; life: 1 }
}
