/*
 * Sends the campaign and raid cheats to the game server from what is typed in the input fields.
 * The two campaign cheats first ask in a message window, and "yes" runs the method that sends;
 * that method then asks for the campaign setup again and closes the window. A raid is sent without
 * a question.
 */
#include "devtools/progress/CampaignCheats.h"

#include "campaign/levels/CampaignManager.h"
#include "engine/platform/Logging.h"
#include "engine/widgets/InputField.h"
#include "foundation/message/MessageWindow.h"
#include "net/connection/Network.h"

namespace {

/// The current stage, for the request code of the campaign.
constexpr int kCurrentStage = 0;

// Spaces around the number are allowed, so " 12 " gives 12. Empty text, "1.5" or a number too
// large for an int gives no value, which keeps a typed 0 apart from bad input.
std::optional<int> WholeNumber(const QString& text) {
    bool whole = false;
    const int number = text.trimmed().toInt(&whole);
    return whole ? std::optional(number) : std::nullopt;
}

void AskForTheMap() {
    if (CampaignManager::Reference) CampaignManager::Reference->GetCampaignSetup(kCurrentStage);
}

}  // namespace

void CampaignCheats::_RestartCampaingChoice() {
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Restart Campaign?", "Do you want to delete your progress and start over?", [this] { DebugRestartCampaign(); },
        [] { MessageWindow::Dismiss(); }, MessageAnswers::yesNo);
}

// The restart goes out before the map is asked for, so that the request for the map follows the
// change it is to show.
void CampaignCheats::DebugRestartCampaign() {
    Network::Reference->SendToGameServer(json::Write(CampaignCheatRestartCampaign()));
    AskForTheMap();
    MessageWindow::Dismiss();
}

void CampaignCheats::_SetCampaingLevelChoice() {
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Set Campaign Level?", "Do you want to Set the campaign Level to: " + highestLevel->Text() + "?",
        [this] { DebugSetCampaignLevel(); }, [] { MessageWindow::Dismiss(); }, MessageAnswers::yesNo);
}

// Reads the field again when the question is answered. "1-2-3" gives stage 1, world 2, level 3;
// parts after the third are ignored, and "1--3" sends nothing because its middle part is empty.
void CampaignCheats::DebugSetCampaignLevel() {
    const QString text = highestLevel->Text();
    if (text.isEmpty()) return;
    const QStringList parts = text.split('-');
    if (parts.size() < 3) return LogLine("Array out of bounds error prevented");
    const auto stage = WholeNumber(parts[0]), world = WholeNumber(parts[1]), level = WholeNumber(parts[2]);
    // A part that is not a whole number sends nothing, and the question stays open.
    if (!stage || !world || !level) return;
    Network::Reference->SendToGameServer(
        json::Write(SetCampaignLevel{.stage = *stage, .world = *world, .level = *level}));
    AskForTheMap();
    MessageWindow::Dismiss();
}

void CampaignCheats::StartDebugRaid() {
    const auto start = WholeNumber(raidStartTimeInput->Text()), end = WholeNumber(raidEndTimeInput->Text());
    const auto goal = WholeNumber(raidGoalAmountInput->Text()), id = WholeNumber(raidIDInput->Text());
    if (start && end && goal && id) StartRaidDebug(*start, *end, *goal, *id);
}

void CampaignCheats::StartRaidDebug(int startTime, int endTime, int goalAmount, int id) {
    // The parameters run start, end, goal, but the initializers must keep the order of the
    // struct's members, where the goal stands before the end.
    Network::Reference->SendToGameServer(
        json::Write(RaidCheatSend{.startTime = startTime, .goalAmount = goalAmount, .endTime = endTime, .id = id}));
}
