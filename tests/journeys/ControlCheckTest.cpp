// The check that every control on screen answers: what counts as an answer, and what it passes by.

#include "engine/widgets/Button.h"
#include "journeys/ControlCheck.h"
#include "support/ClientTest.h"

namespace {

using ControlCheckTest = ClientTest;

// Each control in the form is one case. Hidden and Disabled have nothing that answers them either,
// but a control that cannot be used is passed by.
TEST_F(ControlCheckTest, FindsTheControlsThatNothingAnswers) {
    const auto form = Show(R"(SceneObject {
        name: "Form"
        InputFieldNavigation { fields: [read] }
        Button { name: "Unbound" }
        Button { name: "SoundOnly"; Listener { call: "SoundController.PlayInMenu"; argument: "buttonClick" } }
        Button { id: bound; name: "SceneBound"; Listener { target: bound; method: "text"; argument: "Done" } }
        Button { name: "Handled"; onActivated: text = "Done" }
        Button { name: "CodeBound" }
        Button { name: "Hidden"; active: false }
        Button { name: "Disabled"; interactable: false }
        SceneObject { name: "Cell"; Button { name: "Nested" } }
        InputField { id: read; name: "Linked" }
        InputField { name: "Unlinked" }
        Toggle { name: "Ticked"; Listener { event: "onValueChanged"; target: bound; method: "text"; argument: "On" } }
        Slider { name: "Unheard" }
    })");
    // A listener from code counts by being there, even though its body is empty.
    form->Child("CodeBound")->Find<Button>()->onClick.AddListener(form, [] {});

    ControlCheck check;
    QStringList names;
    // The last two names of a path are enough here: one that ends in "/Form/Cell/Nested" becomes
    // "Cell/Nested".
    for (const QString& path : check.Unanswered("Main", "")) names.append(path.section('/', -2));
    EXPECT_THAT(names, testing::UnorderedElementsAre("Form/Unbound", "Form/SoundOnly", "Cell/Nested", "Form/Unlinked",
                                                     "Form/Unheard"));
    // The call to Unanswered above recorded "Main" and the empty modal name as looked at, so
    // "Shop" alone is left.
    EXPECT_THAT(check.Unchecked({"Main", "Shop"}), testing::ElementsAre("Shop"));
}

}  // namespace
