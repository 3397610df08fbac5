import QtQuick
import Tessaran

// The menu scene's catalogue, its lists and its lore.
SceneObject {
    name: "Catalogue"

    CardDataBase {
        orderedCharacterNames: [
            "QuillandraDawnmere", "ProvostTamblinGreywatch", "MirabethRosewhisk", "IlvaineOmnivue", "QuolmarGloomveil",
            "OberineGrievholt", "GorvathTruebrave", "BruskTallowby", "SefiraWonderwend",
            "Tuvasko", "Skelp", "Fizzwhistle", "Tenzaro", "VoskHollowell", "Halvessa",
            "Sorrelin", "FennickSlipcloak", "Kiyora", "RavindelStarmarked", "Harlowe"
        ]
    }
    // A paged list finds its source by the name of the object that carries it.
    SceneObject { name: "ActiveMasterminds"; UIMasterMindManager {} }
    SceneObject { name: "ActiveSchemes"; UISchemeManager {} }
    CharacterLoreStrings {}
}
