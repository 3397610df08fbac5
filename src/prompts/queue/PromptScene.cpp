/*
 * Finds cards on the table and opens and fills the prompt screen for the rows of the prompt
 * tables. The screen functions work on whatever state PromptManager's promptStatesReference has
 * open, so a state must be opened before its parts are touched. Those that fill a part go through
 * Part, which throws for a missing name before anything is changed.
 */
#include "prompts/queue/PromptScene.h"

#include "board/piles/ViewPiles.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "net/startup/Version.h"
#include "prompts/screens/PromptFace.h"

namespace prompts {

// Takes the first live match in list order, passing over empty entries and objects that have been
// destroyed.
Ref<SceneObject> CardNamed(const QString& name) {
    for (const auto& object : Board().gameSceneObjects) {
        if (object && object->IsLive() && object->Name() == name) return object;
    }
    return {};
}

void ClosePileViewer() {
    if (ViewPiles::Reference) ViewPiles::Reference->CloseMenu(false);
}

// Leaves the JSON object open: for 12 it gives {"game": true, "promptResponse": 12, and the caller
// adds its fields, each with a leading comma, and the closing brace.
QString AnswerPrefix(int promptNum) {
    return R"({"game": true, "promptResponse": )" + QString::number(promptNum);
}

namespace screen {

void Open(const QString& state) {
    Queue().promptStatesReference->OpenState(state);
}

void Open(const QString& state, const QStringList& variables) {
    Queue().promptStatesReference->OpenStateSetVariables(state, variables);
}

void Open(const QString& state, const Rich& text, const QStringList& variables) {
    // The text takes the first place and moves the rest up by one: {"A", "B"} becomes {text, "A",
    // "B"}.
    Open(state, QStringList{text.Markup()} + variables);
}

bool IsFilledDirectly() {
    return Version::Reference && Version::Reference->removeOpenStateSetVariables;
}

Ref<SceneObject> FindPart(const QString& name) {
    return Queue().promptStatesReference->GetObjectFromCurrentState(name);
}

Ref<SceneObject> Part(const QString& name) {
    const auto part = FindPart(name);
    if (!part) throw StepError("the prompt screen shows no \"" + name + '"');
    return part;
}

void ShowPart(const QString& name, bool shown) {
    Part(name)->SetActive(shown);
}

void OpenInPart(const QString& name, const QString& state) {
    // Changes the state machine inside the part, not the one that the screen itself is on.
    Part(name)->Find<States>()->OpenState(state);
}

void SetText(const QString& name, const Rich& text) {
    Part(name)->Find<Label>()->SetText(text);
}

void SetCard(const QString& name, const QString& cardName) {
    Part(name)->Find<PromptFace>()->Show(cardName);
}

void SetPlainCard(const QString& name, const QString& cardName) {
    Part(name)->Find<PromptFace>()->ShowPlain(cardName);
}

}  // namespace screen
}  // namespace prompts
