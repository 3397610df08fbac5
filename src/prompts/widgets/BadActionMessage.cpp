/*
 * Shows a refusal at the named place, plays its sound and lets the player answer the current
 * prompt again. Message takes the reason out of a JSON text and shows it at "Prompt".
 */
#include "prompts/widgets/BadActionMessage.h"

#include "foundation/audio/SoundController.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"
#include "prompts/queue/PromptScene.h"

using namespace prompts;

struct CanKOData {
    bool canKO = false;
    QString reason;
};
BOOST_DESCRIBE_STRUCT(CanKOData, (), (canKO, reason))

namespace {

/// The villain that a refused answer named has not been defeated, and must outlast the queue.
void SpareNamedVillain(const Prompt& prompt) {
    auto& attacked = LocalPlayer().attackedVillain;
    // Cleared only when it is the villain this prompt named; one attacked through something else
    // stays.
    if (attacked == prompt.namedVillain) attacked = nullptr;
}

}  // namespace

void BadActionMessage::ShowMessage(const QString& location, const QString& message, float timer) {
    if (Match().gameStateData.isSpectator) return;
    states->OpenStateSetVariables(location, {message}, timer);
    // A refusal can arrive with no prompt open, and then only the message and the sound remain.
    if (Prompt* prompt = Queue().GetCurrentPrompt()) {
        LocalPlayer().canRequest = true;
        ++prompt->iterations;
        SpareNamedVillain(*prompt);
    }
    SoundController::Play(Strings::sound_BadActionMessage, Mixers::ui());
}

void BadActionMessage::Message(const QString& message) {
    ShowMessage("Prompt", json::Read<CanKOData>(message).reason, kSeconds);
}
