import QtQuick
import Tessaran

// A variable that shows an object when it is "true".
StateVariable {
    id: slot

    property SceneObject subject

    Listener { onFired: flag => slot.subject.SetActive(flag === "true") }
}
