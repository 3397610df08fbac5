/*
 * Holds the slide texts and derives an item's category and resource folder from the length and
 * leading digits of its id.
 */
#include "foundation/shared/Strings.h"

#include <QHash>

namespace Strings {

// A vector rather than a map, because the order of the entries counts.
const std::vector<std::pair<QString, QString>> slides_Description = {
    {"test", "this is a test description."},
    {"Power Ups", "Use Power Ups in Campaign, CO-OP, Raids and VS Friends."},
    {"Game UI Info", "Learn the details of the gameboard."},
    {"Score", "A brand new score system!"},
    {"Allies", "2 New Ally cards can be recruited each turn!"},
    {"Tessaran KZR $500 Tournament", ""},
};

QString GetCategory(const QString& id) {
    // The length tells how many leading characters form the category: "30012" gives "3" and
    // "130005" gives "13". An id of three characters is a category by itself.
    switch (id.size()) {
        case 3: return id;
        case 5: return id.left(1);
        case 6: return id.left(2);
        default: return {};
    }
}

std::optional<QString> GetFolderOfItemId(const QString& itemId) {
    // Built on the first call. The keys have one or two characters, so an id of three characters
    // finds no folder.
    static const QHash<QString, QString> kFolders = {
        {"1", folder_CardBacks}, {"2", folder_CardBacks},  {"3", folder_GameBoards},   {"6", folder_Emotes},
        {"7", folder_Avatars},   {"8", folder_Avatars},    {"9", folder_AvatarFrames}, {"10", folder_Physical},
        {"12", folder_AttackFX}, {"13", folder_RecruitFX},
    };
    const auto found = kFolders.constFind(GetCategory(itemId));
    return found == kFolders.cend() ? std::nullopt : std::optional(*found);
}

QString RankText(int rank, const QString& pattern) {
    // Rank 0 is still shown.
    return rank >= 0 ? pattern.arg(rank) : QString();
}

}  // namespace Strings
