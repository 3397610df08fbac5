/*
 * Checks how CSV text becomes rows of values keyed by column name, and then that the story's own
 * table is complete. The first tests parse short texts written in place, mostly through a helper
 * that looks at one field of the first row. The last reads the real story and counts its lines by
 * level and moment.
 */
#include "campaign/story/CSVReader.h"
#include "campaign/story/StoryManager.h"
#include "catalogue/cards/CatalogueEnums.h"

#include <gtest/gtest.h>

namespace {

// The two markers keep a missing row and a missing column apart from a field that is merely empty.
QString Field(const QString& text, const QString& column) {
    const QList<CSVReader::Row> rows = CSVReader::Parse(text);
    return rows.isEmpty() ? "<no row>" : rows[0].value(column, "<absent>").toString();
}

TEST(CSVReaderTest, FieldsAreSplitAndCleanedAsTheStoryIsWritten) {
    // Outer quotes go but doubled quotes inside stay doubled, a backslash is dropped, and blanks
    // are kept. "007" becomes the number 7, and a row that is too short lacks the key altogether.
    struct Case {
        const char* text;
        const char* column;
        const char* expected;
    } cases[] = {
        {"a,b\nx,\"one, two\"", "b", "one, two"},
        {"b,a\n1,2", "a", "2"},
        {"a,b\nx,\"\"\"quoted\"\" inside\"\"\"", "b", "quoted\"\" inside"},
        {"a,b\nx,back\\slash", "b", "backslash"},
        {"a,b\r\nx,crlf", "b", "crlf"},
        {"a,b\n\rx,lfcr", "b", "lfcr"},
        {"a,b\nx, blank kept ", "b", " blank kept "},
        {"a,b\nx,007", "b", "7"},
        {"a,b,c\nx,y", "c", "<absent>"},
    };
    for (const Case& each : cases) EXPECT_EQ(Field(each.text, each.column), each.expected) << each.text;
}

TEST(CSVReaderTest, LinesWithoutAFirstFieldAreSkipped) {
    const auto rows = CSVReader::Parse("a,b\n,orphan\n\nx,kept\n");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["b"], "kept");
    EXPECT_EQ(CSVReader::Parse("a,b").size(), 0);
    EXPECT_EQ(CSVReader::Parse("a\n42")[0]["a"].typeId(), QMetaType::Int);
}

TEST(CSVReaderTest, EveryLevelOfTheStoryHasWordsBeforeAndAfterFromKnownSpeakers) {
    const auto rows = CSVReader::Read("Story");
    QHash<QString, int> lines;
    for (const CSVReader::Row& row : rows) {
        // The key reads like "1-1 pre": the level, a blank and the type.
        ++lines[row["level"].toString() + ' ' + row["type"].toString()];
        EXPECT_NE(RosterMember(row["character"].toString()), kzrCharacter::None)
            << row["character"].toString().toStdString();
        EXPECT_FALSE(row["statement"].toString().isEmpty());
    }
    for (int world = 1; world <= 8; ++world) {
        for (int level = 1; level <= 6; ++level) {
            for (const char* type : {"pre", "won"}) {
                const QString key = QString("%1-%2 %3").arg(world).arg(level).arg(type);
                // A level without any lines counts as 0 here and fails, rather than being passed
                // over.
                EXPECT_GE(lines.value(key), 2) << key.toStdString();
            }
        }
    }
}

}  // namespace
