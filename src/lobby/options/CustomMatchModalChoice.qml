import QtQuick
import Tessaran

CardChooser {
    id: choice

    spawner.enabled: false

    Picture { anchors.fill: choice.card; active: choice.random.checked; source: "CardTextures/Random" }
    Listener { source: choice.previous; target: choice.paging; method: "ChangePage"; argument: -1 }
    Listener { source: choice.next; target: choice.paging; method: "ChangePage"; argument: 1 }
    Listener { source: choice.random; target: choice.random.track; method: "ToggleState" }
    Listener { source: choice.random; target: choice.random.slider; method: "ToggleState" }
}
