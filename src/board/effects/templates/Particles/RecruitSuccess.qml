import QtQuick
import Tessaran

OneShot {
    name: "RecruitSuccess"

    Burst { width: 200; height: 290; source: "Icons/round-star"; color: Theme.goldLight; count: 26; speed: 220; drag: 2; spin: 200; life: 1; startSize: 36 }
}
