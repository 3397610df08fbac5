#pragma once

#include <functional>
#include <optional>

#include "lobby/LobbyJourney.h"

/// A table of roads, each with the requests that it must put on the wire.
class RequestRows : public LobbyJourney {
protected:
    /// Requests that many roads send.
    static inline const QString kInventory = R"({"inventory":"true","status":"list"})";
    static inline const QString kShopList = R"({"newShop":"true","status":"list"})";
    static inline const QString kRaidStatus = R"({"raids":1,"status":"raidInfo"})";
    static inline const QString kCampaignSetup = R"({"campaign":true,"setup":true,"level":"","stage":1})";
    static inline const QString kOwnProfile = R"({"profile":"true","status":"self","os":"windows"})";

    struct Row {
        const char* name;
        /// Brings the client to where the row begins; what it sends is not the row's.
        std::function<void()> before;
        std::function<void()> stimulus;
        /// In this order, among whatever else goes out. The stand-in sees the two connections in its own order, so a
        /// row orders the requests of one server only.
        QStringList expected;
        /// Parts of requests that must not go out.
        QStringList absent = {};
        /// Where the road ends: a menu, a modal ("" for none), or a text in sight; unset when the row does not say.
        std::optional<QString> menuAfter = {};
        std::optional<QString> modalAfter = {};
        std::optional<QString> textAfter = {};
        /// And these, on the other connection, in their own order.
        QStringList elsewhere = {};
    };

    void Expect(const Row& row) {
        SCOPED_TRACE(row.name);
        if (row.before) row.before();
        // A screen that asked for its data a moment ago asks again only once its lock has passed.
        Wait(1.5f);
        const qsizetype from = requests.size();
        row.stimulus();
        Wait(0.5f);
        const QStringList sent = requests.mid(from);
        qsizetype next = 0;
        for (const QString& request : row.expected) {
            next = sent.indexOf(request, next);
            ASSERT_NE(next, -1) << request.toStdString() << "\n sent: " << sent.join("\n       ").toStdString();
            ++next;
        }
        for (const QString& request : row.elsewhere)
            EXPECT_TRUE(sent.contains(request))
                << request.toStdString() << "\n sent: " << sent.join("\n       ").toStdString();
        for (const QString& part : row.absent)
            EXPECT_TRUE(sent.filter(part).isEmpty())
                << part.toStdString() << " went out: " << sent.join("\n").toStdString();
        if (row.menuAfter) EXPECT_EQ(CurrentMenu(), *row.menuAfter);
        if (row.modalAfter) EXPECT_EQ(CurrentModal(), *row.modalAfter);
        if (row.textAfter) EXPECT_TRUE(WaitForText(*row.textAfter)) << row.textAfter->toStdString();
    }
    void ExpectAll(std::initializer_list<Row> rows) {
        for (const Row& row : rows) Expect(row);
    }
    auto ClickOn(const QString& target) {
        return [this, target] { Click(target); };
    }
};
