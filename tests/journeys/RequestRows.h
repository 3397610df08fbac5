#pragma once

#include <functional>
#include <optional>

#include "journeys/SentInOrder.h"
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
        /// In this order, among whatever else goes out, over both connections.
        QStringList expected;
        /// Parts of requests that must not go out.
        QStringList absent = {};
        /// Where the road ends: a menu, a modal ("" for none), or a text in sight; unset when the row does not say.
        std::optional<QString> menuAfter = {};
        std::optional<QString> modalAfter = {};
        std::optional<QString> textAfter = {};
        /// And these, in any order.
        QStringList elsewhere = {};
    };

    void Expect(const Row& row) {
        SCOPED_TRACE(row.name);
        if (row.before) row.before();
        // A screen that asked for its data a moment ago asks again only once its lock has passed.
        Wait(1.5f);
        wire.Listen();
        const qsizetype from = wire.Mark();
        row.stimulus();
        Wait(0.5f);
        SentInOrder::Expect(wire.Since(from), {row.expected, row.absent, row.elsewhere});
        SentInOrder::Sight sight{.menu = row.menuAfter, .modal = row.modalAfter};
        if (row.textAfter) sight.shown << *row.textAfter;
        SentInOrder::Expect(
            sight, {[this](const QString& text) { return WaitForText(text); }, {}, &CurrentMenu, &CurrentModal});
    }
    void ExpectAll(std::initializer_list<Row> rows) {
        for (const Row& row : rows) Expect(row);
    }
    auto ClickOn(const QString& target) {
        return [this, target] { Click(target); };
    }

    SentInOrder wire;
};
