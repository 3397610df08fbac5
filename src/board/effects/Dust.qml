import QtQuick
import Tessaran

// What a card raises as it slams onto the table, for a fifth of a second from `time` 0.
EffectLayer {
    Burst { width: 200; height: 300; color: "#c8b89a"; count: 36; startRadius: 60; speed: 700; drag: 6; life: 0.2; startSize: 60; endSize: 90 }
}
