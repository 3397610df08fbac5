import QtQuick
import Tessaran

// A button that is itself the pick, so its name decides the answer.
Button {
    ChooseCardForPrompt { id: choice }
    Listener { target: choice; method: "Pick" }
}
