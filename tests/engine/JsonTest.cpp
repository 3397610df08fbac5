/*
 * Puts described structs through json::Write, Read, TryRead and ReadInto and compares what comes
 * out. BOOST_DESCRIBE gives the reader and writer each struct's bases and members, so the structs
 * ahead of the tests set which keys appear and in what order. Most tests read a text and then
 * either write the result back, which shows every member at once, or look at the places in
 * json::Unread, which name what could not be taken over. Three outcomes are kept apart throughout:
 * a key that is absent, a value that converts, and a value that cannot be used.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include "engine/core/List.h"

namespace {

enum class Suit { Cups, Staves };
BOOST_DESCRIBE_ENUM(Suit, Cups, Staves)

struct Header {
    // Neither default is a zero, so a member that fell back to its default can be told from one
    // that was merely zeroed.
    bool game = true;
    int number = -1;
    bool operator==(const Header&) const = default;
};
BOOST_DESCRIBE_STRUCT(Header, (), (game, number))

struct Order : Header {
    QString name;
    float weight = 0;
    Suit suit = Suit::Cups;
    // The underscore avoids the C++ keyword and does not reach the JSON, where the key is
    // "default".
    bool default_ = false;
    List<Header> parts;
    // Without a value the key is left out when writing, whereas an empty `parts` is still written
    // as [].
    std::optional<List<QString>> notes;
};
BOOST_DESCRIBE_STRUCT(Order, (Header), (name, weight, suit, default_, parts, notes))

TEST(Json, WritesCompactlyInDeclarationOrderAndReadsItBack) {
    const Order order{{true, 7}, "a \"b\"\\\n\té", 0.1f, Suit::Staves, true, {{false, 1}, {true, 2}}, {}};
    const QString text = json::Write(order);
    EXPECT_EQ(text, R"({"game":true,"number":7,"name":"a \"b\"\\\n\u0009é","weight":0.1,"suit":1,"default":true,)"
                    R"("parts":[{"game":false,"number":1},{"game":true,"number":2}]})");
    // Compared as texts because Order inherits its == from Header: comparing two orders directly
    // would look at game and number alone.
    EXPECT_EQ(json::Write(json::Read<Order>(text)), text);
}

TEST(Json, ToleratesOtherTypesAndKeepsDefaultsForTheUnusable) {
    // Texts become booleans, numbers and enum values, the number 34 becomes text, 1 becomes true,
    // and a key without a member is passed over.
    const auto order = json::Read<Order>(
        R"({"game":"false","number":"12","name":34,"weight":"1.5","suit":"Staves","default":1,"unknown":{}})");
    EXPECT_EQ(json::Write(order),
              R"({"game":false,"number":12,"name":"34","weight":1.5,"suit":1,"default":true,"parts":[]})");
    // 4294967296 is 2^32, which would turn into 0 if it were cut to 32 bits; out of range has to
    // count as unusable, so number stays -1.
    for (const char* text : {"{}", "[]", R"({"number":null})", R"({"number":"x"})", R"({"number":[1]})",
                             R"({"number":1e30})", R"({"number":4294967296})"}) {
        EXPECT_EQ(json::Read<Order>(text).number, -1) << text;
    }
}

TEST(Json, TellsAbsentFromEmpty) {
    EXPECT_FALSE(json::Read<Order>("{}").notes);
    EXPECT_TRUE(json::Read<Order>(R"({"notes":[]})").notes);
}

struct Roster {
    QString messageId;
    List<Header> records;
    List<QString> texts;
    List<int> numbers;
    List<Suit> suits;
};
BOOST_DESCRIBE_STRUCT(Roster, (), (messageId, records, texts, numbers, suits))

TEST(Json, LeavesOutOnlyTheElementsThatAreNotWhatTheListHolds) {
    // Each row gives a member of Roster, an element it can hold, one it cannot, and the list
    // expected once the latter is dropped.
    const struct {
        const char* list;
        const char* good;
        const char* bad;
        const char* read;
    } kinds[] = {
        {"records", R"({"number":1})", "null", R"([{"game":true,"number":1},{"game":true,"number":1}])"},
        {"records", R"({"number":1})", R"("a text")", R"([{"game":true,"number":1},{"game":true,"number":1}])"},
        {"records", R"({"number":1})", "7", R"([{"game":true,"number":1},{"game":true,"number":1}])"},
        {"records", R"({"number":1})", R"([{"number":2}])", R"([{"game":true,"number":1},{"game":true,"number":1}])"},
        {"texts", R"("a")", R"({"name":"b"})", R"(["a","a"])"},
        {"texts", R"("a")", R"(["b"])", R"(["a","a"])"},
        {"texts", R"("a")", "null", R"(["a","a"])"},
        {"numbers", "3", R"("three")", "[3,3]"},
        {"numbers", "3", "18446744073709551616", "[3,3]"},
        {"numbers", "3", "1e400", "[3,3]"},
        {"numbers", "3", "{}", "[3,3]"},
        {"suits", R"("Staves")", R"("Wands")", "[1,1]"},
    };
    for (const auto& kind : kinds) {
        // The good element stands on both sides of the bad one: the row with "three" gives
        // "numbers":[3,"three",3], which must be read as [3,3].
        const QString text = QString(R"({"messageId":"roll","%1":[%2,%3,%2]})").arg(kind.list, kind.good, kind.bad);
        Roster roster;
        const json::Unread unread = json::ReadInto(text, roster);
        const QString written = json::Write(roster);
        EXPECT_TRUE(written.contains(QString("\"%1\":%2").arg(kind.list, kind.read)))
            << text.toStdString() << " gave " << written.toStdString();
        // The index counts elements in the text, not in the resulting list, so the middle one is
        // [1] even though it was dropped.
        EXPECT_EQ(unread.places, QStringList{QString(kind.list) + "[1]"}) << text.toStdString();
    }
    // A good element keeps its place, and a bad one among good ones costs only itself.
    EXPECT_EQ(json::Read<Roster>(R"({"numbers":[1,null,2,"x",3,[],4]})").numbers, List<int>({1, 2, 3, 4}));
}

struct Table {
    json::Slots<QString> spaces;
    // The second argument is what fills a place that could not be read; the other two lists fall
    // back to a default-made element.
    json::Slots<int, -1> seats;
    json::Slots<Header> records;
};
BOOST_DESCRIBE_STRUCT(Table, (), (spaces, seats, records))

TEST(Json, AListByPlaceKeepsThePlaceOfAnElementThatCannotBeRead) {
    Table table;
    const json::Unread unread = json::ReadInto(R"({"spaces":["a",{"b":1},null,["c"],"d"],"seats":[4,"x",null,1e400,5],)"
                                               R"("records":[{"number":2},7,{"number":3}]})",
                                               table);
    // Five elements in, five out: places 1 to 3 hold the filler, so "d" keeps index 4. In a plain
    // List it would have moved up to 1.
    EXPECT_EQ(table.spaces, List<QString>({"a", "", "", "", "d"}));
    EXPECT_EQ(table.seats, List<int>({4, -1, -1, -1, 5}));
    EXPECT_EQ(table.records, List<Header>({{true, 2}, {}, {true, 3}}));
    EXPECT_EQ(unread.places, QStringList({"spaces[1]", "spaces[3]", "seats[1]", "seats[3]", "records[1]"}))
        << "a null is an empty place, not a fault";
}

TEST(Json, AFieldThatCannotBeReadLeavesWhatWasThereAndIsNamed) {
    Order order;
    order.number = 5;
    order.name = "kept";
    order.weight = 2;
    order.parts = {{false, 1}};
    const json::Unread unread = json::ReadInto(
        R"({"game":false,"number":"lots","name":{"first":"x"},"weight":1e400,"parts":[{"number":"x"}]})", order);
    // An element that is still an object is kept and only its bad member is reported, so the place
    // is a path into the list.
    EXPECT_EQ(unread.places, QStringList({"number", "name", "weight", "parts[0].number"}));
    // Has answers for a member when something below it failed, here parts[0].number, but it
    // compares whole names: "part" does not match.
    EXPECT_TRUE(unread.Has(u"parts"));
    EXPECT_FALSE(unread.Has(u"part"));
    EXPECT_FALSE(unread.Has(u"game"));
    EXPECT_FALSE(order.game);
    EXPECT_EQ(order.number, 5);
    EXPECT_EQ(order.name, "kept") << "an object is no text";
    EXPECT_EQ(json::Read<Order>(R"({"name":{"a":[1]}})", json::Nested::AsText).name, R"({"a":[1]})")
        << "unless the file keeps whole records as texts";
    EXPECT_EQ(order.weight, 2);
    EXPECT_EQ(order.parts, List<Header>({{true, -1}})) << "a list given replaces the old one";

    // A missing key gives the member's default, unless the reading is told to keep it.
    json::ReadInto(R"({"number":"lots"})", order);
    // The first reading left game false; its key is absent now, so the default true returns. The
    // key of number is present but unusable, so 5 stays instead of -1.
    EXPECT_TRUE(order.game);
    EXPECT_EQ(order.name, "");
    EXPECT_EQ(order.number, 5);
    order.name = "kept";
    json::ReadInto(R"({"number":8})", order, json::Missing::Keep);
    EXPECT_EQ(order.name, "kept");
    EXPECT_EQ(order.number, 8);

    // TryRead comes back empty when the whole text is not an object; one unusable member is not
    // enough for that.
    EXPECT_FALSE(json::TryRead<Order>("[1]")) << "a list is no record";
    EXPECT_TRUE(json::TryRead<Order>(R"({"number":"x"})"));
}

TEST(Json, RefusesTextThatIsNotJson) {
    // Besides text that is cut short or has something trailing, a hundred thousand open brackets
    // must end in the same exception, where a parser recursing without a limit would run out of
    // stack.
    for (const QString& text : {QString(), QString("{\"a\":"), QString("{}x"), QString(100000, '[')}) {
        EXPECT_THROW(json::Read<Order>(text), json::Error);
    }
}

}  // namespace
