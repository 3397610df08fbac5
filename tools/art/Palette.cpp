/*
 * Turns a palette name or a hex colour into five related tones. Palette::Named takes a base and a
 * glow from the table, or derives the glow from the given colour, and Build mixes the other three
 * tones from that pair. Both rely on Mix, which blends two opaque colours.
 */
#include "Palette.h"

#include "Recipe.h"

namespace art {
namespace {

struct Swatch {
    const char* name;
    QRgb base, glow;
};

constexpr Swatch kSwatches[] = {
    // Classes and points
    {"strength", 0x3f8f52, 0xb4f08c},
    {"intelligence", 0x22909a, 0x8ff5e6},
    {"skill", 0xc26a25, 0xffd27a},
    {"magic", 0x7d4cb5, 0xe6a8ff},
    {"ranged", 0x3671b8, 0x9adcff},
    {"attack", 0xb8322c, 0xff8f66},
    {"recruit", 0xc08a1e, 0xffe07a},
    {"cost", 0x2f6fb5, 0x7cc4ff},
    // Metals
    {"gold", 0xc8962f, 0xffe699},
    {"silver", 0x8590a8, 0xe8eefa},
    {"bronze", 0x9a5c30, 0xf2b47c},
    {"iron", 0x575268, 0xb9b2cc},
    // Moods
    {"crimson", 0xa3262f, 0xff8a6b},
    {"ember", 0xbf4519, 0xffc04d},
    {"amber", 0xb57d1c, 0xffe28a},
    {"sand", 0xa08456, 0xffebbd},
    {"earth", 0x76523a, 0xe3b57e},
    {"moss", 0x62792b, 0xdcec7c},
    {"forest", 0x24704a, 0x8fe8a0},
    {"teal", 0x1f6f7a, 0x7fe3d8},
    {"frost", 0x4f8fbf, 0xd6f5ff},
    {"ocean", 0x1f549c, 0x6fd0f5},
    {"royal", 0x4347ad, 0xa3a8ff},
    {"violet", 0x63329e, 0xd18cff},
    {"plum", 0x8a2a6b, 0xff8fcf},
    {"rose", 0xbd4a6e, 0xffc2c2},
    {"dusk", 0x6b3a7d, 0xffa06b},
    {"night", 0x262e63, 0x7284d6},
    {"slate", 0x4d5a78, 0xc0cee8},
    {"shadow", 0x352a4d, 0xb39ce6},
};

Palette Build(const QColor& base, const QColor& glow) {
    const QColor black(0x07060f);
    // The order must match Palette's fields. For "strength" the base has red 63 and black has 7,
    // so dark gets 63 - 56 * 0.56, about 32, and deep gets 63 - 56 * 0.86, about 15.
    return {Mix(base, black, 0.86), Mix(base, black, 0.56), base, glow, Mix(glow, QColor(0xfffdf5), 0.78)};
}

}  // namespace

QColor Mix(const QColor& from, const QColor& to, double amount) {
    // An amount of 0 gives `from` and 1 gives `to`. Alpha is not mixed: the result is opaque even
    // when an input is not.
    const auto mix = [amount](float a, float b) { return float(a + (b - a) * amount); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

QColor Faded(QColor colour, double alpha) {
    colour.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

Palette Palette::Named(const QString& name) {
    for (const Swatch& swatch : kSwatches) {
        if (name == swatch.name) return Build(swatch.base, swatch.glow);
    }
    const QColor base(name);
    // QColor also accepts names such as "red", so validity alone would let those through as
    // palettes.
    if (!name.startsWith('#') || !base.isValid()) throw Error("there is no palette \"" + name + "\"");
    // A bare colour brings no glow, so one is made: the base at 1.9 times its brightness, then 35
    // % of the way to a warm white.
    return Build(base, Mix(base.lighter(190), QColor(0xfff2d0), 0.35));
}

}  // namespace art
