/*
 * Runs both Expect overloads on hand-made lists and screens, with no client behind them. The
 * checks report through GoogleTest itself, so FailuresOf catches their failures and each table row
 * states how many there should be.
 */
#include "journeys/SentInOrder.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

/// The failures that the check reports, without failing this test.
int FailuresOf(const std::function<void()>& check) {
    // Declared outside the inner block because the count is read after the reporter is gone.
    testing::TestPartResultArray results;
    {
        // Takes over failure reporting until the block ends and its destructor restores the former
        // reporter. Failures raised on other threads are not caught.
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        check();
    }
    return results.size();
}

TEST(SentInOrderTest, AWholeMessageMatchesOnlyItselfAndAPartAnyMessageThatHoldsIt) {
    // The same two messages twice, without and with blanks, so a row can tell a difference in
    // content from one in spacing.
    const QStringList compact = {R"({"raids":1,"status":"raidInfo"})", R"({"logout":"true"})"};
    const QStringList written = {R"({"raids": 1, "status": "raidInfo"})", R"({"logout": "true"})"};
    // Rows count failures, not just pass or fail. For the message expected twice, the first entry
    // takes index 1, next becomes 2, the list's size, and the second entry fails: 1. Of the two
    // forbidden parts only raidInfo is found: 1.
    const struct {
        const char* name;
        QStringList sent;
        SentInOrder::Sends expected;
        int failures;
    } cases[] = {
        {"a whole message in other spacing", compact, {{R"({"raids": 1, "status": "raidInfo"})"}}, 0},
        {"a message that holds the whole one's fields and more", compact, {{R"({"raids":1})"}}, 1},
        {"a part", compact, {{R"("status":"raid)"}}, 0},
        {"in their order", compact, {{R"("raids")", R"("logout")"}}, 0},
        {"out of their order", compact, {{R"("logout")", R"("raids")"}}, 1},
        {"the same message twice, sent once", compact, {{R"({"logout":"true"})", R"({"logout":"true"})"}}, 1},
        {"in any order", compact, {.inOrder = {}, .anywhere = {R"({"logout":"true"})", R"("raids")"}}, 0},
        {"one that is not sent at all", compact, {.inOrder = {}, .anywhere = {R"("friends")"}}, 1},
        {"a part that must not go out", compact, {.inOrder = {}, .notSent = {"raidInfo", "friends"}}, 1},
        {"as written, blanks and all", written, {.inOrder = {written[1]}, .asWritten = true}, 0},
        {"as written, in other spacing", written, {.inOrder = {compact[1]}, .asWritten = true}, 1},
        {"nothing sent", {}, {{R"("raids")"}}, 1},
    };
    for (const auto& [name, sent, expected, failures] : cases)
        EXPECT_EQ(FailuresOf([&] { SentInOrder::Expect(sent, expected); }), failures) << name;
}

TEST(SentInOrderTest, TheScreenIsCheckedOnlyForWhatTheRoadSays) {
    const auto shows = [](const QString& text) { return text == "Fight"; };
    // showsNow is left empty, so texts that must be gone are asked of `shows`. The modal's null
    // QString equals the "" that a road writes for none.
    const SentInOrder::Look look{shows, {}, [] { return QString("Raids"); }, [] { return QString(); }};
    // An unset field costs nothing, and menu and modal are judged apart: "Raids" against "Play"
    // and no modal against "Energy" make 2.
    const struct {
        const char* name;
        SentInOrder::Sight expected;
        int failures;
    } cases[] = {
        {"nothing said", {}, 0},
        {"in sight and gone", {.shown = {"Fight"}, .gone = {"Flee"}, .menu = "Raids", .modal = ""}, 0},
        {"a text not in sight", {.shown = {"Flee"}}, 1},
        {"a text still in sight", {.gone = {"Fight"}}, 1},
        {"another menu and a modal", {.menu = "Play", .modal = "Energy"}, 2},
    };
    for (const auto& [name, expected, failures] : cases)
        EXPECT_EQ(FailuresOf([&] { SentInOrder::Expect(expected, look); }), failures) << name;
    // Only `shows` is given here, so the menu reads "(not looked at)", which differs from "Raids"
    // and fails once.
    EXPECT_EQ(FailuresOf([&] { SentInOrder::Expect({.menu = "Raids"}, {shows}); }), 1) << "a menu it cannot look at";
}

}  // namespace
