/*
 * Checks the exact text of requests, down to their blanks, and the host taken from an address. The
 * second test calls the network and the settings one after another, collects each text through the
 * onSent event and compares the whole list at the end. A request that is missing, extra or out of
 * order therefore fails as well.
 */
#include "journeys/JourneyTest.h"
#include "net/account/OptInManager.h"
#include "net/connection/Network.h"
#include "net/connection/SocketConnection.h"

namespace {

TEST(SocketConnection, FindsTheHostInAnAddress) {
    // The scheme, port, path and the brackets of an IPv6 address are dropped, while a bare IPv6
    // address keeps its colons: none of them may be read as the start of a port.
    const std::pair<const char*, const char*> cases[] = {{"https://play.example", "play.example"},
                                                         {"http://127.0.0.1:8080/base/", "127.0.0.1"},
                                                         {"http://[::1]:8080", "::1"},
                                                         {"fe80::1", "fe80::1"}};
    for (const auto& [address, host] : cases) EXPECT_EQ(SocketConnection::HostOf(address), host);
}

using RequestsTest = JourneyTest;

TEST_F(RequestsTest, GoOutInTheirExactWordsWithOutsideTextEscaped) {
    SignIn();
    Network& network = *Network::Reference;
    OptInManager& settings = *OptInManager::Reference;
    QStringList sent;
    // The listener writes to a local list by reference, so it has to be removed before the test
    // returns.
    network.onSent.AddListener(&network, [&](const QString& text) { sent << text; });

    network.SearchForMatch();
    network.StopSearch();
    // The last argument tries to add a member of its own to the JSON. It is not a plain number, so
    // the text goes out with lobbyType 0 and without "x".
    network.SearchCustomMatch("3", R"("*")", R"(1, "x": 2)");
    network.CreatePrivateMatch("2", "*", {"Ka\"l"}, {}, {}, {}, true);
    // The name holds a placeholder and a quote. It must arrive as %2\" and not have the lobby
    // number 7 filled in for its %2.
    network.InviteToPrivateMatch("%2\"", "7");
    network.PrivateMatchSetPlayerOrder({"Ann", "bot", "b\\"});
    network.PrivateMatchSetPlayerOrder({"Ann", "bot"});
    network.JoinPrivateMatch("Bob");
    // The first call uses up the join that waited for Bob's lobby, so the second sends nothing and
    // only one join is expected.
    network.JoinPrivateLobby("7");
    network.JoinPrivateLobby("7");
    settings.PushOptIn();
    settings.SecurityOptIn("Rex", 2);
    settings.GetSecurityQuestions();

    const QStringList expected = {
        R"({"queue": "true", "join": "true", "settings": {"players":"5","lobbyType":"0","mastermind":"*","scheme":"*","expansion":"core"}})",
        R"({"queue": "true", "leave": "true", "settings": {"players": "5", "mastermind": "*", "scheme": "*", "lobbyType": 0}})",
        R"({"queue": "true", "join": "true", "settings": {"players": 3, "mastermind": "*", "scheme": "*", "lobbyType": 0}})",
        R"({"privateMatch": "true", "create": "true", "settings": {"lobbyType":"1","mastermind":"2","scheme":"*","heroes":["Ka\"l"],"villains":[],"henchmen":[],"allies":[],"specialVillagers":true} })",
        R"({"invitePrivate": "true", "playerName": "%2\"" , "lobbyId": "7" })",
        R"({"privateMatch": "true", "setOrder": "true", "playerOrder": ["Ann", "bot","b\\"]})",
        R"({"privateMatch": "true", "setOrder": "true", "playerOrder": ["Ann", "bot" ]})",
        R"({"joinPrivate": "true", "playerName": "Bob"})",
        R"({"privateMatch": "true", "join": "true", "lobbyId": "7"})",
        R"({"profile":true,"status":"changeSettings","os":"windows","settings":"pushOptin","value":"1","pushToken":"","index":0})",
        R"({"profile":true,"status":"changeSettings","os":"windows","settings":"security","value":"Rex","index":2})",
        R"({"profile":true,"status":"changeSettings","os":"windows","settings":"securityQuestions"})",
    };
    EXPECT_EQ(sent, expected);
    network.onSent.RemoveAllListeners();
}

}  // namespace
