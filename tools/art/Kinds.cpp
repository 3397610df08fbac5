#include "Kinds.h"

namespace art {
namespace {

struct Kind {
    const char* name;
    QImage (*draw)(const Recipe&);
};

constexpr Kind kKinds[] = {
    {"glyph", DrawGlyph},
    {"figure", DrawFigure},
    {"badge", DrawBadge},
    {"illustration", DrawIllustration},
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
