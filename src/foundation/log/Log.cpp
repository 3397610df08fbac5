/*
 * Gathers diagnostics through one shared instance, L. Test writes tagged local lines, SendToServer
 * wraps a message as JSON for the network, and OnFrame watches mouse presses to keep a short
 * history of the controls used.
 */
#include "foundation/log/Log.h"

#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/platform/Logging.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Toggle.h"
#include "match/state/GameState.h"
#include "net/connection/Network.h"

namespace {

constexpr int kInputHistoryLength = 10;

struct ClientLog {
    bool clientLogs = true;
    QString message;
};
// The JSON writer finds members through this description, so a new field must be listed here too.
BOOST_DESCRIBE_STRUCT(ClientLog, (), (clientLogs, message))

}  // namespace

void Log::OnCreated() {
    L = this;
    isLogging = Platform::IsDebugBuild();
}

void Log::OnFrame() {
    if (Input::MouseDown()) OnButtonClick();
}

void Log::Test(const QStringList& logs, const QString& extra) {
    // Static callers may come before the Log exists, hence the check of L.
    if (!Platform::IsDebugBuild() || !L || !L->isLogging) return;
    for (const QString& tag : logs) LogLine("TEST LOG: " + tag + ' ' + extra);
}

void Log::SendToServer(const QString& message, bool addMatchId) {
    // Secrets are masked before the match id is added. With no Network the report is dropped.
    ClientLog record{.message = MaskSecrets(message)};
    if (addMatchId && GameState::Reference) {
        record.message += QString(" matchId: %1").arg(GameState::Reference->gameStateData.matchId);
    }
    if (Network::Reference) Network::Reference->Send(json::Write(record));
}

void Log::AddInputHistory(const QString& input) {
    inputHistory.push_back(input);
    // The eleventh entry pushes out the oldest, at index 0.
    if (inputHistory.size() > kInputHistoryLength) inputHistory.RemoveAt(0);
}

void Log::OnButtonClick() {
    const auto control = Control::Selected();
    if (!control.As<Button>() && !control.As<Toggle>() && !control.As<InputField>()) return;
    LogLine("INPUT: " + control->Name());
    AddInputHistory(control->Name());
}
