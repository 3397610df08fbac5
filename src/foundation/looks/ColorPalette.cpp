/*
 * Maps a rarity to a palette colour, with white as the reported fallback.
 */
#include "foundation/looks/ColorPalette.h"

#include "foundation/log/Log.h"

QColor ColorPalette::GetRarityColor(const QString& rarity) const {
    // Upper case makes "Rare" and "rare" one name; digits pass through unchanged.
    const QString name = rarity.toUpper();
    if (name == "ULTRARARE" || name == "ULTRA RARE" || name == "0") return ultraRare;
    if (name == "RARE" || name == "1") return rare;
    if (name == "UNCOMMON" || name == "2") return unCommon;
    if (name == "COMMON" || name == "3") return common;
    Log::SendToServer("Rarity Not Found: " + rarity, false);
    return Qt::white;
}
