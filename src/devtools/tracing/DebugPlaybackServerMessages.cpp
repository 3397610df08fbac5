/*
 * Records text traffic and copies or searches it on request. Listeners hooked up in OnStarted feed
 * the sent and received texts in. A text with a token field is dropped there, and the rest are
 * masked, put in a bounded list and repeated in the master log. OnFrame, which works only in a
 * debug build, turns changes of the public settings into searches, copies and clears. The five
 * lists share one lock, which every method that touches them takes for itself.
 */
#include "devtools/tracing/DebugPlaybackServerMessages.h"

#include <QTime>

#include "engine/input/Input.h"
#include "engine/platform/Logging.h"
#include "engine/platform/Platform.h"
#include "match/dispatch/MessageHandler.h"
#include "net/connection/Network.h"

namespace {

const QRegularExpression kTokenField(R"("token"\s*:)");

bool IsPing(const QString& text) {
    return text.contains("pingTest") || text.contains("PingTest");
}

// Drops the oldest entry once the list is full, so a list of 15 with `most` 15 still holds 15
// afterwards. `most` must be at least 1, because removeFirst needs an entry to remove.
void Keep(QStringList& list, const QString& text, int most) {
    if (list.size() >= most) list.removeFirst();
    list.append(text);
}

}  // namespace

// The build flag is read here, before OnStarted adds the listener that tests it on each received
// message.
void DebugPlaybackServerMessages::OnCreated() {
    Reference = this;
    isDebugBuild = Platform::IsDebugBuild();
}

void DebugPlaybackServerMessages::OnStarted() {
    if (const Ref<Network> network = Network::Reference) {
        network->onSent.AddListener(this, [this](const QString& text) {
            if (!IsPing(text)) AddSentMessage(text);
        });
    }
    if (const Ref<MessageHandler> handler = MessageHandler::Reference) {
        handler->onMessage.AddListener(this, [this](const QString& text) {
            if (isDebugBuild && !IsPing(text)) AddMessage(text);
        });
        // Reorder notes join the received list in any build, while the messages themselves are
        // listed only in a debug build.
        handler->onReorderNote.AddListener(this, [this](const QString& note) { AddMessage(note); });
    }
}

void DebugPlaybackServerMessages::AddMessage(const QString& text) {
    // Tested on the raw text and before the lock, so that such a record reaches neither the
    // received list nor the master log, not even masked.
    if (text.contains(kTokenField)) return;
    const QString masked = MaskSecrets(text);
    const QMutexLocker locked(&lock_);
    Keep(received_, masked, kReceivedKept);
    AddToMasterLogLocked("RECEIVED: " + masked);
}

void DebugPlaybackServerMessages::AddSentMessage(const QString& text) {
    if (text.contains(kTokenField)) return;
    const QString masked = MaskSecrets(text);
    const QMutexLocker locked(&lock_);
    Keep(sent_, masked, kSentKept);
    AddToMasterLogLocked("SENT: " + masked);
}

void DebugPlaybackServerMessages::AddPacket(const QString& text) {
    if (!isDebugBuild) return;
    QString packet = MaskSecrets(text);
    // Objects that arrived back to back are set apart for reading: {"a":1}{"b":2} becomes two
    // blocks with an empty line between them.
    packet.replace("}{", "}\n\n{");
    const QMutexLocker locked(&lock_);
    Keep(packets_, packet, kPacketsKept);
}

void DebugPlaybackServerMessages::AddToLog(const QString& text) {
    if (const Ref<DebugPlaybackServerMessages> log = Reference) log->AddToMasterLog("INPUT: " + text);
}

void DebugPlaybackServerMessages::AddToMasterLog(const QString& text) {
    const QMutexLocker locked(&lock_);
    AddToMasterLogLocked(MaskSecrets(text));
}

// The caller must hold lock_ and pass text that is already masked. The mutex is not recursive, so
// AddMessage and AddSentMessage would block forever if they called AddToMasterLog instead.
void DebugPlaybackServerMessages::AddToMasterLogLocked(const QString& text) {
    Keep(masterLog_, QTime::currentTime().toString("HH:mm:ss") + ": " + text, kLogLinesKept);
}

// Both sides are upper-cased, so case does not matter. The result is rebuilt from scratch on each
// call, and an empty searchString would match every message.
void DebugPlaybackServerMessages::Search() {
    const QMutexLocker locked(&lock_);
    searchMessages_.clear();
    const QString wanted = searchString.toUpper();
    for (const QString& message : received_) {
        if (message.toUpper().contains(wanted)) searchMessages_.append(message);
    }
}

void DebugPlaybackServerMessages::SetCopyString() {
    const QMutexLocker locked(&lock_);
    copyString.clear();
    // A range that reaches past the list is cut to it.
    const int first = std::max(0, int(copyLineRange.x()));
    // With 4 messages, a range of 2 to 9 copies indices 2 and 3. With none, `last` is -1 and the
    // loop does not run.
    const int last = std::min(int(received_.size()) - 1, int(copyLineRange.y()));
    for (int index = first; index <= last; ++index) copyString += received_[index] + "\n\n";
}

// The packets and the master log are kept.
void DebugPlaybackServerMessages::ClearMessages() {
    const QMutexLocker locked(&lock_);
    received_.clear();
    sent_.clear();
    searchMessages_.clear();
}

void DebugPlaybackServerMessages::_bShareDebugMessages() {
    // ReceivedMessages releases the lock before SetCopyString takes it again. An empty list gives
    // a range of 0 to -1, which copies nothing.
    copyLineRange = QVector2D(0, float(ReceivedMessages().size() - 1));
    SetCopyString();
}

void DebugPlaybackServerMessages::OnFrame() {
    if (!isDebugBuild) return;
    // The search is repeated each frame while there is something to search for, so new messages
    // show up in the results.
    if (!searchString.isEmpty()) Search();
    if (copyLineRange.y() != lastRangeEnd) {
        lastRangeEnd = copyLineRange.y();
        copyString.clear();
    }
    // A moved range end empties the copy above, and the empty copy is what triggers the rebuild
    // here. Emptying copyString by hand has the same effect while the end is above 0.
    if (lastRangeEnd > 0 && copyString.isEmpty()) {
        lastRangeEnd = copyLineRange.y();
        SetCopyString();
    }
    // Not while a text field takes the keys: a "c" typed in chat must stay in chat.
    const bool clearKey = Input::KeyUp(Qt::Key_C) && !Input::IsTyping();
    // The exchange stands first so that the request is used up even in a frame where the key is
    // released too.
    if (std::exchange(clearMessages, false) || clearKey) ClearMessages();
}

// This getter and those below return a copy made under the lock, so the caller can walk it while
// another thread adds entries.
QStringList DebugPlaybackServerMessages::SearchMessages() const {
    const QMutexLocker locked(&lock_);
    return searchMessages_;
}

QStringList DebugPlaybackServerMessages::SentMessages() const {
    const QMutexLocker locked(&lock_);
    return sent_;
}

QStringList DebugPlaybackServerMessages::ReceivedMessages() const {
    const QMutexLocker locked(&lock_);
    return received_;
}

QStringList DebugPlaybackServerMessages::Packets() const {
    const QMutexLocker locked(&lock_);
    return packets_;
}

QStringList DebugPlaybackServerMessages::MasterLog() const {
    const QMutexLocker locked(&lock_);
    return masterLog_;
}
