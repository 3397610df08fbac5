#include "match/dispatch/MessageHandler.h"

#include "engine/core/Scenes.h"
#include "engine/platform/Logging.h"
#include "engine/platform/Platform.h"
#include "foundation/log/Log.h"
#include "foundation/message/MessageWindow.h"
#include "match/dispatch/Routes.h"
#include "match/scene/GameScene.h"
#include "net/connection/Network.h"
#include "net/connection/ProcessPackets.h"
#include "net/health/InternetChecker.h"
#include "net/health/QuickReconnectSnapshot.h"

namespace {

constexpr int kHistoryLength = 20;
/// As long as a connection waits for an answer before it takes itself for lost.
constexpr double kLongestWaitForThePlaySeconds = 10;

struct MessageId {
    QString messageId;
};
BOOST_DESCRIBE_STRUCT(MessageId, (), (messageId))

void Dispatch(const QString& id, const QString& message) {
    // A message may fill any screen, hidden ones too, so they must all be there.
    Scenes::FinishLoading();
    const Route* route = Routes::Find(id);
    if (!route) return;
    const bool passes = route->gate == Gate::None || GameScene::Reference->GStateCheck(message);
    if (const Route::Handler handle = passes ? route->handle : route->onRefused) handle(message);
}

}  // namespace

void MessageHandler::ProcessMessage(const QString& text) {
    if (!serverRefreshed && !text.isEmpty()) processPackets->ProcessFix(text);
}

void MessageHandler::ProcessMessageGame(const QString& text) {
    if (!serverRefreshed && !text.isEmpty()) processPacketsGame->ProcessFix(text);
}

void MessageHandler::ExecuteMessage(const QString& message) {
    if (message.isEmpty()) return Log::SendToServer("Message is empty MessageHandler", false);
    Record(message);
    // A text that is not JSON reaches no handler; the texts after it still do.
    const auto header = json::TryRead<MessageId>(message);
    if (!header) return ReportError("A message that is not JSON reaches no handler");
    const QString id = header->messageId;
    messageIdHistory.push_back(id);
    if (messageIdHistory.size() > kHistoryLength) messageIdHistory.RemoveAt(0);
    // Before its handler, which may ask again.
    if (Network::Reference) Network::Reference->awaited.Heard(id);

    if (reOrderMessages && !executingReordedMessages && id != "gamePingTest") return HoldOrRelease(id, message);
    Dispatch(id, message);
}

void MessageHandler::Record(const QString& message) {
    if (message.contains("PingTest")) return;
    if (!message.contains("pingTest")) onMessage.Invoke(message);
    const QString masked = MaskSecrets(message);
    if (QuickReconnectSnapshot::Reference) QuickReconnectSnapshot::Reference->lastProcessedMessage = masked;
    LogLine("EXECUTE: " + masked);
}

void MessageHandler::ReorderMessages() {
    onReorderNote.Invoke("START REORDER MESSAGES");
    reOrderMessages = true;
    reOrderedMessages.clear();
    reorderBegan = Clock::Time();
}

void MessageHandler::OnFrame() {
    if (!reOrderMessages || executingReordedMessages) return;
    if (Clock::Time() - reorderBegan < kLongestWaitForThePlaySeconds) return;
    LogLine("The combined play never came: what was held for it goes on");
    ReplayHeldMessages();
}

void MessageHandler::StopReordering() {
    reOrderMessages = false;
    reOrderedMessages.clear();
}

void MessageHandler::HoldOrRelease(const QString& id, const QString& message) {
    const bool isThePlay = id.contains("playCard");
    if (!isThePlay && id != "endPrompt") return reOrderedMessages.push_back(message);

    // Guarded, or a play that cannot be shown would keep everything else held for ever.
    Guard("Combined play", [&] { Dispatch(isThePlay ? "playCard" : id, message); });
    if (!reOrderMessages) return;
    ReplayHeldMessages();
    if (isThePlay) onReorderNote.Invoke("END REORDER MESSAGES");
}

void MessageHandler::ReplayHeldMessages() {
    executingReordedMessages = true;
    // Taken out first, because a held "comboPlayed" empties the list.
    for (const QString& message : std::exchange(reOrderedMessages, {})) {
        Guard("Held message", [&] { ExecuteMessage(message); });
    }
    executingReordedMessages = false;
    StopReordering();
}

void MessageHandler::RefreshGameState() {
    InternetChecker::Reference->CheckAndReconnect();
    MessageWindow::Reference->CloseWindow();
}

void MessageHandler::ExitGame() {
    Platform::Quit();
}
