// Texts read in a batch, from the package, the data folder or the wire: one bad piece costs only itself.

#include <QRegularExpression>

#include "campaign/CampaignJourney.h"
#include "campaign/raids/UpdateUI_Raids.h"
#include "campaign/story/CSVReader.h"
#include "campaign/story/StoryManager.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "match/dispatch/MessageHandler.h"

namespace {

using BadPieces = CampaignJourney;

/// The lines of the one conversation that the story table fills, as "speaker: words".
QStringList Spoken(StoryManager& story, const QString& table) {
    // Replaces all conversations with one empty entry, so each call starts afresh and the table's
    // rows for level 1-1 of type "pre" have a place to go.
    story.levelConversations = {{"1-1", conversationType::pre, {}, false}};
    story.AddStory(CSVReader::Parse(table));
    QStringList lines;
    // A block belongs to one speaker and can hold several statements, so both levels are walked to
    // get the lines in order.
    for (const CharacterStatement& block : story.levelConversations[0].characterStatements)
        for (const Statement& words : block.statements) lines << block.characterName + ": " + words.statement;
    return lines;
}

TEST_F(BadPieces, AStoryRowThatCannotBeReadLeavesTheOthersInOrder) {
    SignIn();
    StoryManager& story = *StoryManager::Reference;
    const QString header = "level,type,character,screen,statement\n";
    const QString before = "1-1,pre,Gunnvar,left,First words\n";
    const QString after = "1-1,pre,Ondria,right,Last words\n";
    // The bad row always stands between two good ones, which shows that reading goes on after it.
    // The open quote is the hardest case, since it could swallow the row that follows. An unknown
    // speaker isn't an error: the line is kept under the name as written.
    const struct {
        const char* name;
        QString bad;
        QStringList expected;
    } rows[] = {
        {"a row without its words", "1-1,pre,Gunnvar,left\n", {"Gunnvar: First words", "Ondria: Last words"}},
        {"a row of one field", "1-1\n", {"Gunnvar: First words", "Ondria: Last words"}},
        {"a row with nothing to say", "1-1,pre,Gunnvar,left,\n", {"Gunnvar: First words", "Ondria: Last words"}},
        {"a quote that is never closed",
         "1-1,pre,Gunnvar,left,\"Open, and on\n",
         {"Gunnvar: First words", "Ondria: Last words"}},
        {"a speaker of no roster",
         "1-1,pre,Nobody Known,left,Who speaks\n",
         {"Gunnvar: First words", "Nobody Known: Who speaks", "Ondria: Last words"}},
    };
    for (const auto& row : rows) EXPECT_EQ(Spoken(story, header + before + row.bad + after), row.expected) << row.name;
    // Spoken has overwritten the conversations of the shared manager, so the story is loaded again
    // from its file.
    story.ImportStoryFromFile();
}

TEST_F(BadPieces, ALevelWhoseRewardCannotBeReadIsOfferedWithoutIt) {
    SignIn();
    QString setup;
    // Keeps a genuine level message to serve as a template. The listener is added before the map
    // is opened, so that it is there when the message comes.
    MessageHandler::Reference->onMessage.AddListener(MessageHandler::Reference.Get(), [&](const QString& message) {
        if (message.contains(R"("messageId":"levelSetup")")) setup = message;
    });
    OpenMap();
    Click("Open_MM_Ysmay");
    ASSERT_TRUE(WaitForText("Level: 1 - 1"));
    const CampaignManager& campaign = *CampaignManager::Reference;
    const Ref<SceneObject> reward = campaign.levelInfo->GetObject("RewardGroup");
    // The reward must be visible for the good level first; otherwise finding it hidden later would
    // prove nothing.
    ASSERT_TRUE(reward->IsActive());
    const struct {
        const char* name;
        const char* reward;
    } rows[] = {
        {"a count that is a word", "many gold"},
        {"a hero piece of no type", "5 hero_piece"},
    };
    int level = 1;
    for (const auto& row : rows) {
        // Each case starts from the untouched message and changes its reward and level alone. The
        // level goes from 1 to 2 and then 3, so the title checked below shows that this very
        // message was taken in.
        QString next = setup;
        next.replace(QRegularExpression(R"("reward":"[^"]*")"), QString(R"("reward":"%1")").arg(row.reward))
            .replace(QRegularExpression(R"("level":\d+)"), QString(R"("level":%1)").arg(++level));
        MessageHandler::Reference->ExecuteMessage(next);
        Step();
        EXPECT_TRUE(driver.Shows(QString("Level: 1 - %1").arg(level))) << row.name;
        EXPECT_FALSE(reward->IsActive()) << row.name << ": not the last level's reward";
        // The level can still be played, even though its reward is hidden.
        EXPECT_TRUE(campaign.levelUIStateTrigger->IsActive()) << row.name;
    }
}

TEST_F(BadPieces, ARaidRewardThatCannotBeReadShowsNoAmount) {
    SignIn();
    UpdateUI_Raids& raids = *UpdateUI_Raids::Reference;
    // The reward is the one part that varies; %1 is filled in for each row.
    const QString status = R"({"messageId":"raidStatus","status":"raidFinished","claim":true,"time":60,)"
                           R"("reward":"%1","raidScore":3,"raidPosition":2,"victory":true})";
    const struct {
        const char* reward;
        const char* shown;
    } rows[] = {{"40 silver", "x40"}, {"lots silver", ""}, {"25 silver", "x25"}};
    // The order matters: the unreadable reward follows a good one, so "x40" left standing would be
    // caught, and the last row shows that a later good reward appears again.
    for (const auto& row : rows) {
        MessageHandler::Reference->ExecuteMessage(status.arg(row.reward));
        // Called directly after the message, so the texts are filled without opening the raid's
        // screen.
        raids.InitializeReward();
        Step();
        for (const auto& text : raids.silverAmountTexts) EXPECT_EQ(text->Text(), row.shown) << row.reward;
    }
}

}  // namespace
