#pragma once

#include <QList>
#include <QString>
#include <boost/describe/class.hpp>

namespace standin {

struct OwnedItem {
    int id = 0;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(OwnedItem, (), (id, count))

struct OwnedChests {
    QString name;
    int tier = 0;  ///< 0 common to 3 ultra rare.
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(OwnedChests, (), (name, tier, amount))

/// The code that redeems a physical product.
struct Coupon {
    QString code;
    int itemId = 0;
};
BOOST_DESCRIBE_STRUCT(Coupon, (), (code, itemId))

/// What a player has won or bought. The starter items are not listed, since everybody has them.
struct Belongings {
    QList<OwnedItem> items;
    QList<OwnedChests> chests{{"Quillandra", 1, 1}};
    QList<int> packs{2, 1, 1};  ///< Bronze, silver, gold.
    QList<Coupon> coupons;
    QList<int> expansions;
    qint64 dealDay = 0;
    int dealsTaken = 0;  ///< On that day.
};
BOOST_DESCRIBE_STRUCT(Belongings, (), (items, chests, packs, coupons, expansions, dealDay, dealsTaken))

}  // namespace standin
