#pragma once

#include <QJsonArray>

#include "Recipe.h"

namespace art {

/// Turns the game's data files into the lists of recipe fields that an entry's "from" names (docs/art.md).
class Records {
public:
    explicit Records(const QString& repository);

    std::vector<QJsonObject> List(const QString& name) const;

private:
    std::vector<QJsonObject> Cards() const;
    std::vector<QJsonObject> Characters() const;
    std::vector<QJsonObject> Items() const;

    QJsonObject Face(const QJsonObject& card) const;
    QJsonObject Portrait(const QJsonObject& character) const;
    /// The "palette" and "backdrop" of a roster member, or of a card that belongs to none.
    QJsonObject Look(const QString& subject) const;

    QJsonArray cards_, characters_, items_;
    QJsonObject looks_;
};

}  // namespace art
