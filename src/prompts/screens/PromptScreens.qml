import QtQuick
import Tessaran

// The prompt queue with all its screens, and the message that says why something was refused.
SceneObject {
    name: "PromptScreens"
    anchors.fill: parent

    CreatePrompts {}
    PromptResponse {}
    BoardPeek { onHeldChanged: MatchLayout.peeking = held }

    // Above the pile viewer, which a question may open under itself.
    ScreenLayer {
        name: "Prompts"
        order: 35

        States { id: screens; fromChildren: true }
        PromptManager { promptStatesReference: screens }

        QuestionPages {}
        WidgetPages {}
        StepPages {}
    }
    ScreenLayer {
        order: 45

        RefusalMessage {}
    }
}
