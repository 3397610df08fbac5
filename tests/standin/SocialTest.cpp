/*
 * Exercises friendships, lobby chat, bans and the news feed over real sockets, with Ada and Bea
 * signed in before each test body runs. A test sends JSON on one client's line and then takes the
 * replies from that line, or the pushed messages from the other client's. Asking drops whatever
 * that line had heard before, so a pushed message has to be taken before the same client asks
 * again.
 */
#include <QDir>

#include "StandinTest.h"
#include "standin/social/Chat.h"

namespace standin::test {
namespace {

constexpr char kEnterChat[] = R"({"chat":true,"status":"banStatus"})";

// The name goes under a key built from the status: Friend("request", "Bea") gives "status":
// "request" and "requestName": "Bea".
QByteArray Friend(const QByteArray& status, const QByteArray& name) {
    return R"({"friends": "true", "status": ")" + status + R"(", ")" + status + R"(Name": ")" + name + "\"}";
}

// Pastes the text in as it is, so quotes and backslashes must already carry their JSON escapes.
QByteArray Say(const QByteArray& escapedText) {
    return R"({"chat":true,"status":"sendMessage","message":")" + escapedText + "\"}";
}

class Social : public StandinTest {
protected:
    // The base constructor has the server listening before these sign in, and they are destroyed
    // before it.
    std::unique_ptr<Client> ada = SignIn("Ada"), bea = SignIn("Bea");
};

TEST_F(Social, AFriendshipNeedsBothSidesLastsAndShowsPresence) {
    for (const QByteArray& refused : {Friend("request", "Nobody"), Friend("request", "Ada"), Friend("accept", "Bea"),
                                      Friend("decline", "Bea"), Friend("remove", "Bea")})
        ada->master.Ask(refused, "error");
    ada->master.Ask(Friend("request", "bea"), "requestFriendSuccess");
    ada->master.Ask(Friend("request", "Bea"), "error");
    EXPECT_EQ(bea->master.Take("friendRequest")["friendsList"].at(0).at("displayName"), "Ada");
    bea->master.Ask(Friend("decline", "Ada"), "declineFriendRequest");
    bea->master.Ask(Friend("accept", "Ada"), "error");
    ada->master.Send(Friend("request", "Bea"));
    bea->master.Ask(Friend("accept", "Ada"), "acceptFriendRequest");
    ada->master.Take("friendOnline");

    Restart();
    ada = SignIn("Ada");
    EXPECT_EQ(ada->master.Ask(Friend("getfriends", ""), "friendsList")["friendsList"].at(0).at("status"), "Offline");
    bea = SignIn("Bea");
    EXPECT_EQ(Text(bea->master.Take("friendOnline"), "friendOnline"), "Ada");
    EXPECT_EQ(Text(ada->master.Take("friendOnline"), "friendOnline"), "Bea");
    bea.reset();
    // Take does not run the event loop, so the server needs this to notice the closed sockets and
    // tell Ada.
    Settle();
    ada->master.Take("friendOffline");
    ada->master.Ask(Friend("remove", "Bea"), "removeFriend");
    EXPECT_TRUE(server->accounts.Find("Bea")->friends.isEmpty());
}

TEST_F(Social, ChatArrivesAsTypedInPlainAsciiAndIsRemembered) {
    const QString typed = R"(}{ "<b>déjà</b>" 🐉 \)";
    bea->master.bytes.clear();
    ada->master.Send(Say(R"(}{ \"<b>déjà</b>\" 🐉 \\)"));
    EXPECT_EQ(Text(bea->master.Take("updateChatLobby"), "message"), typed);
    // The braces left on the wire are the message's own pair, so those inside the text must travel
    // as escapes.
    EXPECT_EQ(bea->master.bytes.count('{') + bea->master.bytes.count('}'), 2);
    EXPECT_TRUE(std::ranges::all_of(bea->master.bytes, [](uchar byte) { return byte < 128; }));
    const json::value history = SignIn("Cy")->master.Ask(kEnterChat, "chatBanStatus")["messages"];
    EXPECT_EQ(Text(history.at(0).as_object(), "message"), typed);
}

TEST_F(Social, FloodingAndSeveralPlayersReportsBanForAWhile) {
    // One write carries kFloodLines + 5 messages back to back; Bea hears kFloodLines of them and
    // Ada is banned.
    ada->master.Send(Say("spam").repeated(Chat::kFloodLines + 5));
    EXPECT_EQ(bea->master.Count("updateChatLobby"), Chat::kFloodLines);
    Wait(Number(ada->master.Take("chatBanStatus"), "banTimer"));
    ada->master.Ask(Say("sorry"), "updateChatLobby");

    const QByteArray report = R"({"game":true,"reportPlayer":true,"offenderUserName":"Ada","reason":"Spam"})";
    // Repeats from one reporter do not add up to a ban; it takes Cy and Dee as further reporters.
    bea->master.Ask(report.repeated(Chat::kReportsForBan), "reportSubmitted");
    EXPECT_FALSE(Flag(ada->master.Ask(kEnterChat, "chatBanStatus"), "isBanned"));
    for (const char* name : {"Cy", "Dee"}) SignIn(name)->game.Ask(report, "reportSubmitted");
    EXPECT_TRUE(Flag(ada->master.Ask(Say("hello"), "chatBanStatus"), "isBanned"));
}

TEST_F(Social, TheNewsComesUnaskedAndItsLinksLeadSomewhere) {
    const json::array news = ada->master.Take("newsFeed")["news"].as_array();
    ASSERT_EQ(news.size(), 3u);
    const auto pathOf = [&](int story, const char* key) {
        return Text(news[story].as_object(), key).mid(server->BaseUrl().size());
    };
    QDir().mkpath(options.packDir + "/Backdrops");
    QFile picture(options.packDir + "/Backdrops/Menu.jpg");
    // The file stays open here, so without the flush the picture could still sit in QFile's buffer
    // when the server reads it.
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly) && picture.write("picture") && picture.flush());
    EXPECT_EQ(Fetch(pathOf(0, "imageUrl")), "picture");
    EXPECT_TRUE(Fetch(pathOf(2, "url")).contains("Rule book</h1>"));
}

}  // namespace
}  // namespace standin::test
