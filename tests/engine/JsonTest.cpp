#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include "engine/core/List.h"

namespace {

enum class Suit { Cups, Staves };
BOOST_DESCRIBE_ENUM(Suit, Cups, Staves)

struct Header {
    bool game = true;
    int number = -1;
};
BOOST_DESCRIBE_STRUCT(Header, (), (game, number))

struct Order : Header {
    QString name;
    float weight = 0;
    Suit suit = Suit::Cups;
    bool default_ = false;
    List<Header> parts;
    std::optional<List<QString>> notes;
};
BOOST_DESCRIBE_STRUCT(Order, (Header), (name, weight, suit, default_, parts, notes))

TEST(Json, WritesCompactlyInDeclarationOrderAndReadsItBack) {
    const Order order{{true, 7}, "a \"b\"\\\n\té", 0.1f, Suit::Staves, true, {{false, 1}, {true, 2}}, {}};
    const QString text = json::Write(order);
    EXPECT_EQ(text, R"({"game":true,"number":7,"name":"a \"b\"\\\n\u0009é","weight":0.1,"suit":1,"default":true,)"
                    R"("parts":[{"game":false,"number":1},{"game":true,"number":2}]})");
    EXPECT_EQ(json::Write(json::Read<Order>(text)), text);
}

TEST(Json, ToleratesOtherTypesAndKeepsDefaultsForTheUnusable) {
    const auto order = json::Read<Order>(
        R"({"game":"false","number":"12","name":34,"weight":"1.5","suit":"Staves","default":1,"unknown":{}})");
    EXPECT_EQ(json::Write(order),
              R"({"game":false,"number":12,"name":"34","weight":1.5,"suit":1,"default":true,"parts":[]})");
    for (const char* text : {"{}", "[]", R"({"number":null})", R"({"number":"x"})", R"({"number":[1]})",
                             R"({"number":1e30})", R"({"number":4294967296})"}) {
        EXPECT_EQ(json::Read<Order>(text).number, -1) << text;
    }
}

TEST(Json, TellsAbsentFromEmpty) {
    EXPECT_FALSE(json::Read<Order>("{}").notes);
    EXPECT_TRUE(json::Read<Order>(R"({"notes":[]})").notes);
}

TEST(Json, RefusesTextThatIsNotJson) {
    for (const QString& text : {QString(), QString("{\"a\":"), QString("{}x"), QString(100000, '[')}) {
        EXPECT_THROW(json::Read<Order>(text), json::Error);
    }
}

}  // namespace
