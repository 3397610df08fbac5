/*
 * Holds the fixed table of emblems and paints them as a white icon on a rimmed medallion. Callers
 * find an entry by name or walk the whole table, and then paint the entry they got.
 */
#include "Emblem.h"

#include "Recipe.h"

namespace art {
namespace {

// All() hands out this order, so inserting or moving a row renumbers the sprites after it.
constexpr Emblem kEmblems[] = {
    {"gearlings", "Gearlings", "big-gear", "bronze", "silver"},
    {"thewayfarers", "The Wayfarers", "compass", "moss", "silver"},
    {"bellacksgate", "Bellack's Gate", "medieval-gate", "slate", "silver"},
    {"thaumwrights", "Thaumwrights", "triquetra", "plum", "silver"},
    {"magic", "Magic", "magic-swirl", "magic", "gold"},
    {"ranged", "Ranged", "high-shot", "ranged", "gold"},
    {"skill", "Skill", "domino-mask", "skill", "gold"},
    {"strength", "Strength", "fist", "strength", "gold"},
    {"intelligence", "Intelligence", "open-book", "intelligence", "gold"},
    {"recruit", "Recruit", "two-coins", "recruit", "gold"},
    {"attack", "Attack", "crossed-swords", "attack", "gold"},
    {"thelanterns", "The Lanterns", "lantern-flame", "night", "silver"},
    {"thecinderkin", "The Cinderkin", "flame", "ember", "silver"},
};

}  // namespace

void Emblem::Paint(Canvas& canvas, QPointF centre, double radius) const {
    const Palette face = Palette::Named(palette);
    canvas.Medallion(centre, radius, face, Palette::Named(rim));
    // The dark copy is a shadow and must come first. At radius 40 it falls 2 below the white icon.
    canvas.Silhouette(icon, centre + QPointF(0, radius * 0.05), radius * 1.3, Faded(face.deep, 0.8));
    canvas.Silhouette(icon, centre, radius * 1.3, Qt::white);
}

const Emblem& Emblem::Named(const QString& name) {
    // The match is exact, case included. The reference points into the static table and stays
    // valid.
    for (const Emblem& emblem : kEmblems) {
        if (name == emblem.name) return emblem;
    }
    throw Error("there is no emblem \"" + name + "\"");
}

std::span<const Emblem> Emblem::All() {
    return kEmblems;
}

}  // namespace art
