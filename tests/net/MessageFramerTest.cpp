/*
 * Cuts a stream of JSON texts into messages, wherever the reads happen to break, and checks what
 * comes out. FramesOf gives all the reads to one framer, since an unfinished message has to be
 * kept from one read to the next.
 */
#include "net/connection/MessageFramer.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Stands for a frame that came back without a value, which is how garbage is reported.
const QString kBroken = "<broken>";

QStringList FramesOf(const QStringList& reads) {
    MessageFramer framer;
    QStringList frames;
    for (const QString& read : reads) {
        for (const auto& frame : framer.Feed(read)) frames << frame.value_or(kBroken);
    }
    return frames;
}

TEST(MessageFramer, AStreamCutAtAnyTwoPlacesComesOutWholeAndInOrder) {
    const QStringList messages = {
        R"({"messageId":"a","list":[{"x":1},{"y":{}}]})",
        R"({"messageId":"chat","text":"}{ \"{ :-} \\"})",
        "{}",
        R"({"messageId":"b","name":"Zoë"})",
    };
    const QString stream = messages.join("");
    // Both cuts run over every position, ends included, so empty reads and cuts inside a string or
    // an escape are covered.
    for (int first = 0; first <= stream.size(); ++first) {
        for (int second = first; second <= stream.size(); ++second) {
            ASSERT_EQ(FramesOf({stream.left(first), stream.mid(first, second - first), stream.mid(second)}), messages)
                << first << ", " << second;
        }
    }
}

TEST(MessageFramer, AWholeMessagePassesAHeldBeginning) {
    // The second read is complete by itself, so it comes out first and the held half waits for its
    // end.
    EXPECT_EQ(FramesOf({R"({"messageId":"lo)", R"({"messageId":"replayed"})", R"(ng"})"}),
              QStringList({R"({"messageId":"replayed"})", R"({"messageId":"long"})"}));
}

TEST(MessageFramer, ReportsGarbageButNotBlanksAndPicksUpAtTheNextMessage) {
    EXPECT_EQ(FramesOf({"{\"a\":1}\r\n {}"}), QStringList({"{\"a\":1}", "{}"}));
    // The tail of a lost message gives one broken frame, not one for each stray bracket.
    EXPECT_EQ(FramesOf({R"(st":{"x":1}}{"a":1})"}), QStringList({kBroken, "{\"a\":1}"}));
    EXPECT_EQ(FramesOf({"{}HTTP/1.1 400", "{}"}), QStringList({"{}", kBroken, "{}"}));
}

}  // namespace
