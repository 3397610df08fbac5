import QtQuick
import Tessaran

Burst { source: "Effects/crown-coin"; additive: false; count: 12; spread: 140; speed: 750; gravity: 1700; spin: 300; life: 0.8; startSize: 62; endSize: 52 }
