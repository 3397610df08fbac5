import QtQuick
import Tessaran

// Coins are paid onto the card.
EffectRig {
    id: rig
    name: "FX_Recruit_Default"
    bulge: 1 + 0.14 * over.pulse(0.45, 0.95)
    underArt: Flash { at: 0.35; color: "#ffc040"; size: 640; life: 1 }

    Burst { source: "Effects/crown-coin"; additive: false; count: 14; duration: 0.4; direction: 180; spread: 130; startRadius: 400; speed: -1000; variety: 0.1; spin: 200; life: 0.42; startSize: 84; endSize: 54 }
    Shockwave { at: 0.55; color: Theme.goldLight }
    Burst { at: 0.5; width: 220; height: 310; source: "Icons/round-star"; color: "#ffe08a"; count: 26; duration: 0.5; speed: 60; gravity: -200; spin: 160; life: 0.8 }
}
