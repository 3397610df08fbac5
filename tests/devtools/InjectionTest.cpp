// Messages replayed through the dispatcher, hand-built requests, and connections dropped on purpose.

#include <QJsonDocument>

#include "journeys/JourneyTest.h"
#include "net/account/Profile.h"

namespace {

class InjectionTest : public JourneyTest {
protected:
    InjectionTest() {
        platform.debugBuild = true;
        serverOptions.allowCheats = true;
    }
};

TEST_F(InjectionTest, ReplayedMessagesAreHandledInOrder) {
    SignIn();
    // Both messages set gold, so the final value reveals the order: 777 if the list is handled
    // front to back, 700 if it is not. Gold is read straight after Execute, without a wait.
    driver.Set("ExecuteMessages.messages",
               QVariantList{R"({"messageId":"profileUpdate","name":"gold","value":"700"})",
                            R"({"messageId":"profileUpdate","name":"gold","value":"777"})"});
    Driver::Call("ExecuteMessages.Execute", {});
    EXPECT_EQ(Profile::Data().gold, 777);
}

TEST_F(InjectionTest, AReplayedTextThatIsNotJsonCostsOnlyItself) {
    SignIn();
    ExpectError("not JSON");
    const QString gold515 = R"({"messageId":"goldUpdate","goldUpdate":515})";
    // The list mixes a repeated message, a text that is not JSON, an unknown id, an empty text and
    // an empty object. Gold reaches 616 only if the last entry is still handled after all of
    // these.
    driver.Set("ExecuteMessages.messages",
               QVariantList{gold515, gold515, "this is not {json", R"({"messageId":"noSuchMessage"})", "", "{}",
                            R"({"messageId":"goldUpdate","goldUpdate":616})"});
    Driver::Call("ExecuteMessages.Execute", {});
    EXPECT_EQ(Profile::Data().gold, 616);
    EXPECT_TRUE(driver.Shows("616"));
}

TEST_F(InjectionTest, HandBuiltRequestsGoOutOnlyWhenEnabled) {
    SignIn();
    // A parameter marked valueIsNotString goes out bare, so "7" becomes the number 7 and "true" a
    // boolean, while "level" keeps its quotes.
    const QVariantList request = QJsonDocument::fromJson(R"([{"sendName": "level", "parameters": [
        {"name": "cheats", "value": "true", "valueIsNotString": true}, {"name": "command", "value": "level"},
        {"name": "value", "value": "7", "valueIsNotString": true}], "sendToMaster": true}])")
                                     .toVariant()
                                     .toList();
    driver.Set("DebugSendJson.sendData", request);
    Step();
    EXPECT_EQ(Profile::Data().level, 1) << "not enabled";
    // The send flag is cleared even while the builder is disabled, so the refused request does not
    // go out later when it is enabled.
    EXPECT_FALSE(driver.Get("DebugSendJson.sendData").toList()[0].toMap()["sendToMaster"].toBool());

    driver.Set("DebugSendJson.enabled", true);
    // The data is set again because the refused attempt has already cleared its sendToMaster flag.
    driver.Set("DebugSendJson.sendData", request);
    ASSERT_TRUE(WaitUntil([] { return Profile::Data().level == 7; }));
    EXPECT_THAT(requests, testing::Contains(R"({"cheats":true,"command":"level","value":7})"));
}

TEST_F(InjectionTest, ADroppedConnectionIsMadeAgain) {
    SignIn();
    driver.Set("DebugForceDisconnect.disconnectFromMaster", true);
    ASSERT_TRUE(WaitUntil([&] { return requests.contains(R"({"game":true,"test":true})"); }));
    // Counted once the request of the new connection has been seen, so the later growth comes from
    // traffic after it.
    const int before = requests.size();
    Wait(8);
    ASSERT_TRUE(WaitForMenu("Main", 20));
    Driver::Call("CheatManager.ChangeLevel", {9});
    EXPECT_TRUE(WaitUntil([] { return Profile::Data().level == 9; }, 10)) << "the master connection works again";
    EXPECT_GT(requests.size(), before);
}

}  // namespace
