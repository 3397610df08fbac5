/*
 * Records every text the network's onSent announces, in two parallel lists, one compacted through
 * Parse and Encode and one untouched, and checks such lists against what a road expects. The
 * listener is registered under the address of owner_, so a repeated start or the destructor can
 * take it off again. The checks are static and work on whatever they are handed, so they need no
 * running network.
 */
#include "journeys/SentInOrder.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "net/connection/Network.h"
#include "standin/wire/Json.h"

namespace {

std::string Listed(const QStringList& sent) {
    return sent.isEmpty() ? "\nsent: nothing" : ("\nsent:\n  " + sent.join("\n  ")).toStdString();
}

/// A whole message matches only itself; a part, any message that holds it.
bool Matches(const QString& message, const QString& expected, bool asWritten) {
    // Parsing decides the case: `{"raids": 1}` is an object and is compared whole, while
    // `"status":"raid` is not one and is looked for inside the message.
    const boost::json::value whole = standin::wire::Parse(expected.toUtf8());
    if (!whole.is_object()) return message.contains(expected);
    // Only the expected text is re-encoded; the message must already be compact, as the entries of
    // sent_ are.
    return message == (asWritten ? expected : QString::fromUtf8(standin::wire::Encode(whole.as_object())));
}

}  // namespace

SentInOrder::~SentInOrder() {
    // The listener captures this, so it must not outlive the lists it appends to.
    if (Network::Reference) Network::Reference->onSent.RemoveListeners(&owner_);
}

void SentInOrder::Listen() {
    Network& network = *Network::Reference;
    listening_ = true;
    // Without the removal, a second call on the same network would record each message twice.
    network.onSent.RemoveListeners(&owner_);
    network.onSent.AddListener(&owner_, [this](const QString& text) {
        sent_ << Compact(text);
        written_ << text;
    });
}

void SentInOrder::ListenOnceUp() {
    // listening_ is not reset anywhere, so this binds once; a network created later needs a call
    // to Listen().
    if (!listening_ && Network::Reference) Listen();
}

QString SentInOrder::Compact(const QString& text) {
    const boost::json::value value = standin::wire::Parse(text.toUtf8());
    return value.is_object() ? QString::fromUtf8(standin::wire::Encode(value.as_object())) : text;
}

void SentInOrder::Expect(const QStringList& sent, const Sends& expected) {
    // Only moves forward: with raids then logout sent, expecting logout then raids finds logout at
    // 1, leaves next at 2 and misses raids.
    qsizetype next = 0;
    for (const QString& request : expected.inOrder) {
        while (next < sent.size() && !Matches(sent[next], request, expected.asWritten)) ++next;
        if (next == sent.size()) {
            ADD_FAILURE() << "not sent, or not in this order: " << request.toStdString() << Listed(sent);
            // The search has used up the list, so each later entry would fail for the same reason.
            break;
        }
        // Steps past the match so that one message cannot meet two entries.
        ++next;
    }
    for (const QString& request : expected.anywhere) {
        if (std::ranges::none_of(sent,
                                 [&](const QString& message) { return Matches(message, request, expected.asWritten); }))
            ADD_FAILURE() << "not sent: " << request.toStdString() << Listed(sent);
    }
    for (const QString& part : expected.notSent) {
        // A plain search for the text, which asWritten does not affect; blanks in a part must
        // agree with the list given.
        if (!sent.filter(part).isEmpty())
            ADD_FAILURE() << "sent, and must not be: " << part.toStdString() << Listed(sent);
    }
}

void SentInOrder::Expect(const Sight& expected, const Look& look) {
    for (const QString& text : expected.shown) {
        if (!look.shows(text)) ADD_FAILURE() << "not in sight: " << text.toStdString();
    }
    // `shows` may wait for a text to appear, which is wrong for one that should be gone.
    const auto& now = look.showsNow ? look.showsNow : look.shows;
    for (const QString& text : expected.gone) {
        if (now(text)) ADD_FAILURE() << "still in sight: " << text.toStdString();
    }
    // A fixture that cannot look at the menus says so rather than passing a road that names one.
    const auto at = [](const std::function<QString()>& where) { return where ? where() : "(not looked at)"; };
    if (expected.menu) EXPECT_EQ(at(look.menu), *expected.menu) << "the menu at the end";
    if (expected.modal) EXPECT_EQ(at(look.modal), *expected.modal) << "the modal at the end";
}
