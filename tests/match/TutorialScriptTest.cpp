/*
 * Checks the stored tutorials against the routes and the card catalogue, and then the reader that
 * loads them. The first test loads every script and follows the names in its messages, so a
 * misspelt card or id fails here and not in the middle of a tutorial. The others give small inputs
 * to ReadMark, Read and the step numbering. Entries that cannot be read are reported by their
 * place in the script, while the steps around them are kept.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "match/dispatch/Routes.h"
#include "match/tutorial/TutorialLevel.h"

using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

/// Every card and character the catalogue knows, by name.
QSet<QString> CatalogueNames() {
    QFile file(":/data/catalogue.json");
    // A function that returns a value cannot use ASSERT_TRUE. If the file does not open, the set
    // stays empty and the name checks of the caller fail as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject catalogue = QJsonDocument::fromJson(file.readAll()).object();
    QSet<QString> names;
    for (const auto& card : catalogue["cards"].toArray()) names.insert(card.toObject()["cardName"].toString());
    for (const auto& character : catalogue["characters"].toArray())
        names.insert(character.toObject()["name"].toString());
    return names;
}

/// The names that a stored message gives for cards, wherever it gives them.
QStringList CardNamesIn(const QJsonObject& message) {
    QStringList names;
    // These keys hold lists of names, the ones in the next loop a single name. A key that the
    // message lacks gives an empty list here and an empty string there, so any kind of message can
    // be passed in.
    for (const char* key : {"handData", "hq", "city", "discard"}) {
        for (const auto& name : message[key].toArray()) names << name.toString();
    }
    for (const char* key :
         {"cardName", "villainDraw", "abilityData", "hqCard", "villainName", "mastermind", "officer"}) {
        names << message[key].toString();
    }
    // Absent keys have left empty strings behind, which no catalogue entry would match.
    names.removeAll("");
    return names;
}

TEST(TutorialScript, EveryStoredMessageIsRoutedAndNamesOnlyCataloguedCards) {
    const QSet<QString> known = CatalogueNames();
    for (int number = 0; number < tutorial::kTutorials; ++number) {
        const TutorialScript script = tutorial::Load(number);
        ASSERT_FALSE(script.tutorialStates.empty()) << number;
        // Each value of the file, and each card that it points at, can be read.
        EXPECT_THAT(script.unread.places, IsEmpty()) << number;
        // Gathers the opening messages and those of each step and each action, so that one loop
        // can check them all.
        Names messages = script.startMessages;
        for (const TutorialState& step : script.tutorialStates) {
            messages.Append(step.messageIds);
            for (const PlayerTutorialAction& action : step.playerActions) messages.Append(action.messageIds);
            // A step that waits for nothing the player does would never be left.
            if (step.allowUserInteraction || !step.showWords)
                EXPECT_FALSE(step.playerActions.empty()) << step.words.toStdString();
            EXPECT_FALSE(step.words.contains('\n')) << "One paragraph a step: " << step.words.toStdString();
        }
        for (const QString& text : messages) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            const QString id = message["messageId"].toString();
            // A message whose id has no row would reach no handler, and the tutorial would go on
            // without its effect.
            EXPECT_TRUE(Routes::Find(id)) << number << ": " << id.toStdString();
            for (const QString& name : CardNamesIn(message))
                EXPECT_TRUE(known.contains(name)) << number << ": " << name.toStdString();
        }
        // The first opening message sets up the match and has to carry the number under which its
        // script is loaded.
        const auto setup = QJsonDocument::fromJson(script.startMessages.ValueOr(0).toUtf8()).object();
        EXPECT_TRUE(setup["tutorial"].toBool());
        EXPECT_EQ(setup["tutorialIndex"].toInt(), number);
    }
}

TEST(TutorialScript, AnEntryThatPointsAtACardWithoutAnIndexMarksNone) {
    // An entry as written, and the name, index and verdict that ReadMark should give for it. No
    // index differs from index 0, which is the first card.
    struct Case {
        const char* entry;
        const char* name;
        std::optional<int> index;
        bool unreadable;
    };
    // "hand_2" splits into hand and 2, and a word without an underscore is a readable name with no
    // index. Whatever follows an underscore must be plain digits; otherwise the whole entry stays
    // as the name and is marked unreadable. Qt's own number parsing would accept "+1" and " 1", so
    // those rows show that the rule here is stricter.
    for (const Case& row :
         {Case{"hand_2", "hand", 2, false}, Case{"city_0", "city", 0, false},
          Case{"mastermind", "mastermind", {}, false}, Case{"endTurn", "endTurn", {}, false}, Case{"", "", {}, false},
          Case{"hand_x", "hand_x", {}, true}, Case{"city_", "city_", {}, true}, Case{"hq_1_2", "hq_1_2", {}, true},
          Case{"hand_-1", "hand_-1", {}, true}, Case{"hand_+1", "hand_+1", {}, true},
          Case{"hand_ 1", "hand_ 1", {}, true}, Case{"_1", "_1", {}, true}}) {
        const tutorial::Mark mark = tutorial::ReadMark(row.entry);
        EXPECT_EQ(mark.name, row.name) << row.entry;
        EXPECT_EQ(mark.index, row.index) << row.entry;
        EXPECT_EQ(mark.unreadable, row.unreadable) << row.entry;
    }

    // A whole script names each such entry, and each value that it cannot read, by its place.
    const TutorialScript script = tutorial::Read(
        R"({"tutorialStates":[{"words":"Look.","hilightStates":["city_0","city_two"],"selectCard":"Wound"},)"
        R"({"words":"Play it.","windowState":"sideways","allowUserInteraction":true,"selectCard":"hq_",)"
        R"("playerActions":[{"action":"hand_0"},{"action":"hand_x"}]}]})",
        "a test");
    EXPECT_THAT(script.unread.places,
                UnorderedElementsAre("tutorialStates[0].hilightStates[1]", "tutorialStates[1].windowState",
                                     "tutorialStates[1].selectCard", "tutorialStates[1].playerActions[1].action"));
    // Bad entries do not cost the script the steps that hold them.
    EXPECT_EQ(script.tutorialStates.size(), 2);
}

TEST(TutorialScript, LosesTheWritersStepNumbersWhenItLoads) {
    struct Case {
        const char* written;
        const char* loaded;
    };
    // The prefix is a hash, two characters and a space. The two need not be digits, as "#ab Odd"
    // shows, and words without the hash stay whole.
    for (const auto& [written, loaded] : {Case{"#07 Play a card.", "Play a card."}, Case{"#12 Fight!", "Fight!"},
                                          Case{"#ab Odd", "Odd"}, Case{"Plain words.", "Plain words."}}) {
        TutorialLevel level;
        level.tutorialStates.push_back({.words = written});
        level.StripStepNumbers();
        EXPECT_EQ(level.tutorialStates[0].words, loaded);
    }

    TutorialLevel level;
    // Twelve empty steps reach past 9, so both the leading zero of "#03 " and a true two-digit
    // number are seen. The numbers start at zero and match index, and stripping them gives the
    // empty words back.
    level.tutorialStates = List<TutorialState>(12);
    level.AddNumbers();
    EXPECT_EQ(level.tutorialStates[3].words, "#03 ");
    EXPECT_EQ(level.tutorialStates[11].words, "#11 ");
    EXPECT_EQ(level.tutorialStates[11].index, 11);
    level.StripStepNumbers();
    EXPECT_EQ(level.tutorialStates[11].words, "");
}

}  // namespace
