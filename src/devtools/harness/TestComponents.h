#pragma once

#include "devtools/harness/TestBaseClass.h"
#include "devtools/injection/RecordField.h"
#include "lobby/results/GameOver.h"

class PageCounter;

// The test components: each feeds one screen or handler of the client.

class TEST_SpectatorMenu : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTINGS(QString, usernames);

protected:
    void AddTests() override;
};

class Test_MatchResults : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    RECORD_FIELD(GameOver, gameOverData);
    SETTING(QString, json);

protected:
    void AddTests() override;
};

class Test_MissingGuildHallCard : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddTests() override;
};

class Test_GlobalChat : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(bool, status) = false;

protected:
    void AddTests() override;
};

class Test_ForceLogout : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddTests() override;
};

class Test_PageCounter : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(PageCounter, pageCounter);
    SETTING(int, pages) = 3;
    SETTING(int, startPage) = 0;
    SETTING(bool, offset) = true;

protected:
    void CreateTests() override;
};

class Test_Rewards : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(int, campaignWorld) = 1;
    SETTING(QString, rewardString);
    /// The decoded reward: its amount and label.
    SETTING(int, rewardAmount) = 0;
    SETTING(QString, rewardType);

protected:
    void AddTests() override;
};

class Test_ScoreTracker : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(int, oldNum) = 100;
    SETTING(int, newNum) = 90;
    SETTING(QString, effector);

protected:
    void AddTests() override;
};

/// Requests that servers must survive: unknown ones, one split over two sends, a large log, a failed socket.
class Test_ServerJsonIssues : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline const QString kFirstHalf = R"({"raids": 1,)";
    static inline const QString kSecondHalf = R"("status": "raidInfo"})";

    SETTING(QString, aLotOfData);

protected:
    void AddTests() override;

private:
    Routine SendBroken();
};

class Test_StageData : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddTests() override;
};

class Test_Tournament : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, roundNumber) = "1";
    SETTING(QString, lobbyCode);

protected:
    void AddTests() override;
};

class Test_ViewPiles : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddTests() override;
};

class Input_TabSelection;
class PageViewer;
class State;

class Test_Allies : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddTests() override;
};

/// Asks whether the master server's web side is alive.
class Test_AsyncHttp : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddTests() override;
};

class Test_PageViewer : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(PageViewer, viewer);
    LINKS(State, listOfStates);

protected:
    void AddTests() override;
};

class Test_ScoreInfo : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(int, score) = 80;

protected:
    void AddTests() override;
};

class Test_Slides : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, topicString);

protected:
    void AddTests() override;
};

class Test_TabSelection : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(Input_TabSelection, tabSelection);
    SETTING(int, selection) = 0;

protected:
    void AddTests() override;
};

/// A purchase success that names no expansion.
class Test_UpgradeExpansion : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddTests() override;
};

/// Lists which buttons call which operation, in a debug build.
class TestButtonListeners : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(bool, findFunction) = false;
    SETTING(bool, printFunctions) = false;
    SETTING(QString, functionName);

    void OnEdited() override;
};

class CardTexture;
class ItemViewer;

/// The item detail panel on one item of each kind, neither owned nor equipped.
class Test_ItemViewer : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(ItemViewer, itemViewer);

protected:
    void AddTests() override;
};

/// The item viewer modal on the first item of a category.
class Test_Modal_ItemViewer : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(int, category) = 1;

protected:
    void AddTests() override;
};

/// The silver shop's states: 1 buys chests, 2 opens them, 3 shows the items; anything else names none.
class Test_SilverShop : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(int, state) = 1;

    static QString StateName(int state);

protected:
    void AddTests() override;
};

class Test_AlliesRecruitFX : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(int, fxAnimationNumber) = 1;
    SETTING(int, alliesIndex) = 0;

protected:
    void AddTests() override;
};

/// A card's faces and effects, on a card of the menus.
class Test_MenuCard : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(SceneObject, menuCard);
    /// Named after the card to show.
    OPTIONAL_LINK(SceneObject, card);
    SETTING(int, fxAnimationNumber) = 1;
    SETTING(bool, attackFx) = false;

protected:
    void AddTests() override;
};

class CalloutMenuFeature;
class FeatureInfo;

class Test_MenuFeature : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(CalloutMenuFeature, callout);
    OPTIONAL_LINK(FeatureInfo, testFeature);
    SETTING(QString, menuName) = "Main";

protected:
    void AddTests() override;
};

/// Turns `from` towards `to`, and says the angle.
class Test_AngleTest : public TestBaseClass {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(SceneObject, from);
    OPTIONAL_LINK(SceneObject, to);
    OPTIONAL_LINK(SceneObject, arrow);
    SETTING(float, arrowDist) = 0;
    SETTING(float, angle) = 0;

    /// Degrees from the rightward direction, negative below.
    static float AngleOf(QVector2D direction);

protected:
    void AddTests() override;
};

/// Lets the per-card selection take cards of the given places, and deals cards into the HQ, in a debug build.
class TestCardSelection : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(bool, test) = false;
    SETTINGS(QString, handCards);
    /// Names of places, such as "HQ" or "City".
    SETTINGS(QString, testLocations);

protected:
    void OnStarted() override;
};

/// One canned answer of the table below.
struct TestResponse {
    QString messageId;
    List<QString> messages;
    bool testing = false;
};
BOOST_DESCRIBE_STRUCT(TestResponse, (), (messageId, messages, testing))

/// Canned server answers by message id. Nothing consults them yet.
class TestServerResponse : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<TestServerResponse> Reference;

    SETTING(bool, testing) = false;
    SETTING(bool, clearTesting) = false;
    RECORD_FIELD(List<TestResponse>, responses);

    bool IsTestingMessageId(const QString& messageId) const;
    /// Only says that it is testing: the canned messages are not replayed yet.
    void TestThisMessageId(const QString& messageId) const;
    void OnEdited() override;

protected:
    void OnCreated() override { Reference = this; }
};
