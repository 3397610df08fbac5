/*
 * Connects the "kind" in a recipe to the function that paints it. Draw walks the table, calls the
 * first entry whose name matches exactly and returns its image, or throws when none does.
 */
#include "Kinds.h"

namespace art {
namespace {

struct Kind {
    const char* name;
    QImage (*draw)(const Recipe&);
};

// A new painter can be reached through Draw only once it has a row here.
constexpr Kind kKinds[] = {
    {"glyph", DrawGlyph},
    {"figure", DrawFigure},
    {"badge", DrawBadge},
    {"emblem", DrawEmblem},
    {"illustration", DrawIllustration},
    {"logo", DrawLogo},
    {"plate", DrawPlate},
    {"page", DrawPage},
    {"card", DrawCard},
    {"cardSky", DrawCardSky},
    {"sleeve", DrawSleeve},
    {"avatar", DrawAvatar},
    {"frame", DrawFrame},
    {"mat", DrawMat},
    {"effect", DrawEffect},
    {"chest", DrawChest},
};

}  // namespace

QImage Draw(const Recipe& recipe) {
    const QString name = recipe.Text("kind");
    for (const Kind& kind : kKinds) {
        if (name == kind.name) return kind.draw(recipe);
    }
    throw Error("there is no kind \"" + name + "\"");
}

}  // namespace art
