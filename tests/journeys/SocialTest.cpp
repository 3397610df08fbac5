#include <gmock/gmock.h>

#include <QBuffer>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>

#include "engine/network/Http.h"
#include "engine/widgets/Label.h"
#include "foundation/main/UpdateUI.h"
#include "foundation/states/States.h"
#include "lobby/friends/FriendCell.h"
#include "lobby/friends/Friends.h"
#include "lobby/news/News.h"
#include "lobby/spectate/SpectatorManager.h"
#include "net/account/Profile.h"
#include "standin/lobby/Matches.h"
#include "tests/journeys/MatchJourney.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SocialTest : public MatchJourney {
protected:
    // The pause lets the screen settle, so that the picture does not catch it in the middle of a
    // change.
    void Look(const QString& name) {
        Wait(0.6f);
        Shot(name);
    }
    void Say(const QString& text) {
        Fill("Input_Chat", text);
        driver.Key("Return");
        Wait(0.2f);
    }
    /// Answers the message window, whose text must hold `question`.
    void Answer(const QString& question, const QString& button) {
        // The waits on both sides allow calls in a row: the first answer goes out, and the window
        // that its reply brings is there for the next call.
        Wait(0.3f);
        EXPECT_THAT(WindowText().toStdString(), HasSubstr(question.toStdString()));
        Click("MessageWindow." + button);
        Wait(0.3f);
    }
    // Names in the order of the cells, which the tests use to check the sorting.
    static QStringList ListedFriends() {
        QStringList names;
        for (const auto& cell : Friends::Reference->friendCells) names << cell->Find<FriendCell>()->userName;
        return names;
    }
    static int ListedMatches() { return SpectatorManager::Reference->activeGameCells.size(); }
};

TEST_F(SocialTest, FriendsAreAskedAcceptedDeclinedAndRemoved) {
    AccountOf("Bob"), AccountOf("Cleo"), AccountOf("Dov");
    // Set before the sign-in, so the client receives both requests with its first list.
    AccountOf().friendRequests = QStringList{"Bob", "Cleo"};
    SignIn();
    Look("main");
    EXPECT_TRUE(Friends::Reference->notificationBadge->IsLive());
    Click("Friends");
    Look("friends-requests");

    // Inviting someone who has already asked leads to a question, and confirming it makes the two
    // friends without a second request.
    Fill("Input_FriendName", "Bob");
    Click("Button_SendRequest");
    Answer("Bob has already sent you an invitation", "confirmButton");
    Answer("You are now friends with Bob!", "oneButton");
    // The field still holds Bob, who is a friend by now, so the same click gets a different
    // answer.
    Click("Button_SendRequest");
    Answer("Bob is already your friend", "oneButton");
    // Bob's request is settled, so the only one left to decline is Cleo's.
    Click("Button_DeclineFriend");
    Answer("decline the friend request from Cleo?", "confirmButton");
    // One request accepted and one declined leave none open, so the badge must go.
    EXPECT_FALSE(Friends::Reference->notificationBadge->IsActive());
    Fill("Input_FriendName", "Dov");
    // Return in the name field has to do what the send button does.
    driver.Key("Return");
    Answer("You invited Dov to be your friend!", "oneButton");
    EXPECT_THAT(AccountOf("Dov").friendRequests, ElementsAre("Ann"));
    EXPECT_THAT(ListedFriends(), ElementsAre("Bob"));

    // The cell is replaced while its question is open.
    Click("Button_RemoveFriend");
    // This makes the client rebuild Bob's cell, so the confirmation must remember the friend and
    // not the cell it was asked from.
    Push(R"({"messageId":"friendOnline","friendOnline":"Bob"})");
    Answer("remove Bob from your friends?", "confirmButton");
    EXPECT_THAT(AccountOf().friends, ElementsAre());
    EXPECT_THAT(ListedFriends(), ElementsAre());
}

TEST_F(SocialTest, FriendsInAMatchComeFirstAndCanBeWatched) {
    SignIn();
    Click("Friends");
    Look("friends-empty");
    // The entries come in the reverse of the expected order. The offline friend has a matchId of 5
    // and is still listed last, so a match alone does not bring a friend forward. That name holds
    // a quote and %1, which would break careless JSON or a second QString::arg.
    Push(R"({"messageId":"friendsList","friendsList":[
        {"displayName":"A\"%1","avatar":"70001","level":"3","status":"Offline","matchId":5},
        {"displayName":"Cleo","avatar":"70002","level":"12","status":"Away","matchId":-1},
        {"displayName":"Bob","avatar":"70003","level":"50","status":"Online","matchId":42}]})");
    Look("friends");
    EXPECT_THAT(ListedFriends(), ElementsAre("Bob", "Cleo", "A\"%1"));
    Click("Button_WatchFriend");
    Answer("Watch this game?", "confirmButton");
    // The pushed matchId is the number 42, but the client sends it as a string.
    EXPECT_THAT(Sent("spectateMatch"),
                ElementsAre(R"({"game":true,"spectatorMode":true,"spectateMatch":true,"matchId":"42"})"));
    // The server runs no such match, so the request is refused.
    Answer("Unable to watch:", "oneButton");

    // With a matchId of 0 Bob is no longer in a match: he drops behind Cleo, and the watch button
    // goes.
    Push(R"({"messageId":"updateStatus","friendName":"Bob","friendStatus":"Online","matchId":0})");
    EXPECT_THAT(ListedFriends(), ElementsAre("Cleo", "Bob", "A\"%1"));
    EXPECT_FALSE(driver.CanClick("Button_WatchFriend"));
    Friends::Reference->RemoveFriend("A\"%1");
    Step();
    // The quote must leave escaped and the %1 untouched.
    EXPECT_EQ(Sent(R"("removeName":"A\"%1")").size(), 1);
}

TEST_F(SocialTest, ChatArrivesAsTypedAndALineCanBeReported) {
    AccountOf("Bob");
    SignIn();
    Click("Button_Chat");
    Look("chat-empty");
    // Braces, quotes, a backslash, markup, an accented letter and an emoji must all come back
    // exactly as typed.
    const QString awkward = R"(}{ "hi" \ <b>é</b> <img src="http://127.0.0.1:1/x"> 🐉)";
    Say(awkward);
    EXPECT_TRUE(driver.Shows(awkward));
    // The image tag must be shown as text; a request in flight would mean that it was taken as
    // markup.
    EXPECT_EQ(Http::InFlight(), 0);

    Push(R"({"messageId":"updateChatLobby","userName":"Bob","message":"Nobody wants you here"})");
    Click("Cell_Chat");
    // A second click takes the selection back, which leaves the send button usable; the third
    // selects the line again.
    Click("Cell_Chat");
    EXPECT_TRUE(driver.CanClick("Button_SendChat"));
    Click("Cell_Chat");
    // The new line must not shift the selection: the report below has to name Bob, not Cleo.
    Push(R"({"messageId":"updateChatLobby","userName":"Cleo","message":"A later line keeps the selection."})");
    Look("chat");
    Click("Button_Report");
    Click("Dropdown_Reason");
    Click("Hateful language");
    Fill("Input_Comments", "Twice today");
    Look("report");
    Click("Button_SubmitReport");
    Answer("You successfully reported Bob", "oneButton");
    ASSERT_EQ(AccountOf("Bob").reports.size(), 1);
    EXPECT_EQ(Sent(R"("reason":"Hateful language","comments":"Twice today")").size(), 1);
    // With the report sent, the chat must be ready for typing again.
    EXPECT_TRUE(driver.CanClick("Button_SendChat"));

    Click("Button_CloseTab");
    // Arrives with the chat closed, so it must raise the mark that opening the chat then clears.
    Push(R"({"messageId":"updateChatLobby","userName":"Bob","message":"Hello?"})");
    EXPECT_NO_THROW(driver.Locate("Mark_Chat"));
    Click("Button_Chat");
    EXPECT_ANY_THROW(driver.Locate("Mark_Chat"));
}

TEST_F(SocialTest, ABanCoversTheChatUntilItEnds) {
    // The right side of an assignment is evaluated first, so the five seconds run from before the
    // sign-in, while the ban is set on the account after it.
    SignIn().chatBannedUntil = server->Now() + 5;
    Click("Button_Chat");
    EXPECT_TRUE(WaitForText("Your ban ends in:"));
    Look("chat-banned");
    EXPECT_FALSE(driver.CanClick("Button_SendChat"));
    // Nothing is pushed to lift the ban; it has to end with time.
    ASSERT_TRUE(WaitUntil([&] { return driver.CanClick("Button_SendChat"); }));

    // 3700 seconds are one hour and 100 seconds, and the 100 seconds show as 2m, so the minutes
    // are rounded up.
    Push(R"({"messageId":"chatBanStatus","isBanned":1,"banTimer":3700})");
    EXPECT_TRUE(WaitForText("Your ban ends in:\n1h 2m"));
    Push(R"({"messageId":"chatBanStatus","isBanned":1,"bannedForever":true})");
    // Gives the earlier countdown time to tick, which must not overwrite the permanent notice.
    Wait(2);
    EXPECT_TRUE(driver.Shows("You are permanently banned from chat"));
}

TEST_F(SocialTest, AMatchHasBothChatsAndEmotes) {
    SignIn();
    Deal(2);
    const QString twoLines = R"({"messageId":"updateChat","chat":[{"userName":"Bob","message":"Take the left one"},
                                                                 {"userName":"Bob","message":"No, my left"}]})";
    Push(twoLines, standin::Link::Game);
    // The same two lines again count as new ones, so the counter reads 4 and not 2.
    Push(twoLines, standin::Link::Game);
    EXPECT_EQ(Driver::Get("States_Chat.newMessageCount").value<Label*>()->Text(), "4");

    // Emotes belong to the player's own seat: another seat offers no button, seat 0 does.
    Click("Seat 1");
    EXPECT_FALSE(driver.CanClick("Button_Emote"));
    Click("Seat 0");
    Click("Button_Emote");
    Look("emote");
    EXPECT_NO_THROW(driver.Locate("Image_Emote"));
    // The emote must have left the table by itself after this.
    Wait(5);
    EXPECT_ANY_THROW(driver.Locate("Image_Emote"));

    Click("UIGameButtons.chatButton");
    // Opening the chat counts as reading it, so the mark is gone.
    EXPECT_ANY_THROW(driver.Locate("Mark_Unread"));
    Say("On my way");
    EXPECT_TRUE(driver.Shows("On my way"));
    Look("match-chat");
    Click("Tab_GlobalChat");
    Say("Hello, world");
    EXPECT_TRUE(driver.Shows("Hello, world"));
    // The two tabs keep their lines apart, so the match line must not appear in the global chat.
    EXPECT_FALSE(driver.Shows("On my way"));

    Click("Tab_MatchChat");
    // The test pushes no ban message; the client has to learn of this one from the server. Three
    // seconds are short enough to see it end as well.
    AccountOf().chatBannedUntil = server->Now() + 3;
    Say("Too late");
    EXPECT_TRUE(WaitForText("Your ban ends in:"));
    EXPECT_TRUE(WaitUntil([&] { return driver.CanClick("Button_SendChat"); }));
    Click("Button_CloseChat");
    // A move after closing the chat shows that the match can still be played.
    Move();
}

TEST_F(SocialTest, MatchesAreFilteredSearchedWatchedAndLeft) {
    SignIn();
    Click("Spectate");
    Look("spectate-empty");
    standin::MatchSetup setup;
    setup.lobbyType = standin::LobbyType::Private;
    setup.gameType = "Vs.Friends";
    // This match really runs on the server, while the one pushed next exists only in the client's
    // list. Together they make the two cells counted below.
    server->Get<standin::Matches>().Start(setup, {&AccountOf("Bob"), nullptr, nullptr, nullptr, nullptr});
    Push(R"({"messageId":"updateSpectatorGames","matchId":90,"gameType":"raids","usernames":["xAbc"],"spectators":2,
             "mastermind":999})",
         standin::Link::Game);
    Look("spectate");
    EXPECT_EQ(ListedMatches(), 2);
    // Matches xAbc, so the search ignores case and looks inside names.
    Fill("Input_Search", "ab");
    EXPECT_EQ(ListedMatches(), 1);
    EXPECT_TRUE(driver.Shows("Spectators: 2"));
    Click("Tab_Friends");
    // Tab and search apply together: the raid fails the tab and Bob's match fails the search.
    // Clearing the search brings Bob's back.
    EXPECT_EQ(ListedMatches(), 0);
    Click("Button_ClearSearch");
    EXPECT_EQ(ListedMatches(), 1);

    // Only Bob's match is listed now, which the server knows and can let the client watch.
    Click("Button_Watch");
    Answer("Watch this game?", "confirmButton");
    Click("Seat 0", 30);
    // A spectator gets no emotes, even at seat 0, but may still write in the chat.
    EXPECT_FALSE(driver.CanClick("Button_Emote"));
    Click("UIGameButtons.chatButton");
    Say("Good luck");
    EXPECT_NO_THROW(driver.Locate("Mark_Spectator"));
    Look("watching");
    Click("Button_StopWatching");
    Answer("Exit Spectator?", "confirmButton");
    ASSERT_TRUE(WaitForMenu("Spectator"));
    EXPECT_FALSE(server->Get<standin::Matches>().WatchedBy(AccountOf()));
    Click("Button_Back");
    // Lets the client send what it still has to, so that a second leave message would be counted
    // too.
    Step();
    EXPECT_EQ(Sent("leaveSpectator").size(), 1);
}

TEST_F(SocialTest, NewsCyclesAndLeadsWhereItSays) {
    SignIn();
    // Two titles in turn, with no click between them, show that the panel moves on by itself.
    EXPECT_TRUE(WaitForText("WELCOME TO CALDERIS: The Guild Hall"));
    EXPECT_TRUE(WaitForText("STRONGER TOGETHER: "));
    Click("NewsPanel");
    Look("news");
    EXPECT_NO_THROW(driver.Locate("Image_News"));
    Click("Button_News2");
    // The three entries lead to three different places: this one to a web page, the first to a
    // text in the game and the second to the Play menu.
    Click("News2");
    EXPECT_THAT(openedLinks, ElementsAre(server->BaseUrl() + "/rules/"));
    Click("Button_News0");
    Click("News0");
    Look("news-text");
    EXPECT_TRUE(driver.Shows("Welcome, recruit!"));
    Click("Button_Close");
    Click("Button_News");
    Click("News1", 10);
    EXPECT_EQ(CurrentMenu(), "Play");
    // Following the news to a menu must also close the news itself.
    EXPECT_EQ(CurrentModal(), "");
}

TEST_F(SocialTest, NewsOutlastsSlowMissingAndUnsafePictures) {
    SignIn();
    // Accepts connections but answers nothing until the test writes to the socket, which keeps the
    // first picture loading.
    QTcpServer slowHost;
    ASSERT_TRUE(slowHost.listen(QHostAddress::LocalHost));
    Click("Button_News");
    Push(QString(R"({"messageId":"newsFeed","news":[
        {"title":"Slow","imageUrl":"http://127.0.0.1:%1/"},
        {"title":"Maintenance","description":"Back soon.","maintenanceTime":"04:00 UTC","imageUrl":"%2/none","url":"%2"},
        {"title":"Unsafe","imageUrl":"file:///etc/hostname","url":"file:///etc/hostname"},
        {"title":"One too many"}]})")
             .arg(slowHost.serverPort())
             .arg(server->BaseUrl()));
    const auto lookOf = [](int entry) { return Component::FindEvery<NewsContent>()[entry]->states->currentState; };
    EXPECT_EQ(lookOf(0), "loading");
    // Past the time that a picture is given: the slow one, the missing one and the file link must
    // all have fallen back to text.
    Wait(3.2f);
    for (int entry : {0, 1, 2}) EXPECT_EQ(lookOf(entry), "ShowText") << entry;

    QBuffer png;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(&png, "PNG");
    // The client's request has been waiting here all along, so a picture that comes after the
    // fallback must still replace the text.
    QTcpSocket* client = slowHost.nextPendingConnection();
    ASSERT_TRUE(client);
    // Content-Length tells the client where the picture ends, as the socket stays open.
    client->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(png.size()) + "\r\n\r\n" + png.data());
    EXPECT_TRUE(WaitUntil([&] { return lookOf(0) == "ShowImage"; }));

    // Neither click may open a link: not the file link, nor the address of the maintenance entry.
    // That entry comes last so that its text is on screen for the check below.
    for (const QString entry : {"2", "1"}) {
        Click("Button_News" + entry);
        Click("News" + entry);
    }
    Look("news-maintenance");
    EXPECT_TRUE(driver.Shows("@ 04:00 UTC"));
    EXPECT_THAT(openedLinks, ElementsAre());

    // A feed without its news field must empty the list, not leave the old entries standing.
    Push(R"({"messageId":"newsFeed"})");
    Look("news-empty");
    EXPECT_TRUE(driver.Shows("There is no news just now."));
}

TEST_F(SocialTest, TheProfileShowsTheCareerAndTheLeague) {
    // Changed before the sign-in, which is when the client fetches its profile.
    standin::Account& ann = AccountOf();
    ann.profile.level = 7;
    ann.profile.xp = 120;
    ann.profile.stat_win = 31;
    ann.profile.stat_bystanders_saved = 408;
    SignIn();
    Click("Button_Profile");
    Look("profile");
    for (const char* text : {"Next: 8", "120/", "31", "408", "Rank: "}) EXPECT_TRUE(driver.Shows(text)) << text;
    const auto& profile = Profile::Data();
    EXPECT_TRUE(driver.Shows("LEVELS COMPLETED: " + profile.campaignProgress));
    // The experience shows once, beneath its bar; the label that every profile fills still holds it.
    const QString xp = QString::number(profile.xp), next = QString::number(profile.next_level_xp);
    // Counts the items on screen that hold both figures, however they are written.
    const auto figures = std::ranges::count_if(
        driver.Items(), [&](const ScreenItem& item) { return item.text.contains(xp) && item.text.contains(next); });
    EXPECT_EQ(figures, 1) << ScreenText().toStdString();
    EXPECT_TRUE(driver.Shows(xp + "/" + next));
    EXPECT_EQ(UpdateUI::Reference->xpText.ValueOr(0)->Text(), xp + " / " + next);
    Click("Button_League");
    Look("league-empty");
    EXPECT_TRUE(driver.Shows("XP 0"));
    // A player without a place must not see a placeholder rank.
    EXPECT_FALSE(driver.Shows("-1."));

    // The timer's 93784 seconds are 86400 + 7200 + 180 + 4, shown as 1d 2h 3m with the seconds
    // left out. Cleo's name holds markup, which must appear as plain text.
    Push(R"({"messageId":"leaderBoardPlayers","leagueTimer":93784,"leaderBoardPlayers":[
        {"rank":1,"name":"Bob","xp":900},{"rank":2,"name":"Ann","xp":450},{"rank":3,"name":"<b>Cleo</b>","xp":70},
        {"rank":4,"name":"Dov","xp":5},{"rank":2,"name":"Ann","xp":450}]})");
    Look("league");
    for (const char* text : {"ends in 1d 2h 3m", "<b>Cleo</b>", "XP 900"}) EXPECT_TRUE(driver.Shows(text)) << text;
    Push(R"({"messageId":"leaderBoardPlayers","leagueTimer":3})");
    // Longer than the three seconds left: the countdown must stop at 1s and not run on to zero or
    // below.
    Wait(5);
    EXPECT_TRUE(driver.Shows("1s"));
}

}  // namespace
