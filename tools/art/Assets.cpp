/*
 * Supplies the drawing code with icon masks and fonts read from the packages folder. SetRepository
 * must run before the first icon or font is asked for: the icon table and the title family are
 * function statics, filled once from the folder set at that moment and untouched by a later
 * change. An icon without a drawing and a font that will not load both throw Error.
 */
#include "Assets.h"

#include <QFontDatabase>
#include <QPainter>
#include <QSvgRenderer>

#include "Recipe.h"

namespace art {
namespace {

QString packages;

/// Plain interface signs, which the illustrations draw too fancifully to be read at a glance.
const QHash<QString, QString> kOwnStrokes = {
    {"cross-mark", "M112 112L400 400M400 112L112 400"}, {"return-arrow", "M232 88L64 256L232 424M72 256H456"},
    {"previous-button", "M336 72L152 256L336 440"},     {"next-button", "M176 72L360 256L176 440"},
    {"check-mark", "M60 280L196 412L452 108"},
};

QByteArray IconSvg(const QString& name) {
    static const QJsonObject kIcons = ReadJson(packages + "/@iconify-json/game-icons/icons.json")["icons"].toObject();
    QString body = kIcons[name]["body"].toString();
    // A stroke of our own wins over the collection's drawing of the same name. The body stays
    // empty, and throws below, just when neither source knows the name.
    if (kOwnStrokes.contains(name)) {
        body =
            R"(<path fill="none" stroke="#fff" stroke-width="76" stroke-linecap="round" stroke-linejoin="round" d=")" +
            kOwnStrokes[name] + "\"/>";
    }
    if (body.isEmpty()) throw Error("there is no illustration \"" + name + "\"");
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">)" +
           body.replace("currentColor", "#fff").toUtf8() + "</svg>";
}

QString LoadFont(const QString& file) {
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
    if (families.isEmpty()) throw Error("cannot load the font " + file);
    return families.first();
}

QFont MakeFont(const QString& family, int pixelSize, QFont::Weight weight) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

/// Loading a font resets Qt's font caches, so it happens once, before any thread has used a font.
const QString& TitleFamily() {
    static const QString kFamily = LoadFont(packages + "/@fontsource/cinzel/files/cinzel-latin-700-normal.woff");
    return kFamily;
}

}  // namespace

void SetRepository(const QString& folder) {
    packages = folder + "/node_modules";
}

QImage IconMask(const QString& name, int side, int margin) {
    // The margin is added on both sides: side 296 with margin 24 gives a 344 pixel square, with
    // the drawing from 24 to 320.
    QImage image(side + 2 * margin, side + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(IconSvg(name));
    QPainter painter(&image);
    svg.render(&painter, QRectF(margin, margin, side, side));
    painter.end();
    return image.convertToFormat(QImage::Format_Alpha8);
}

QFont TitleFont(int pixelSize) {
    return MakeFont(TitleFamily(), pixelSize, QFont::Bold);
}

QFont BodyFont(int pixelSize, QFont::Weight weight) {
    // Called for its effect alone: the title font gets loaded before a body font is in use.
    TitleFamily();
    return MakeFont("Open Sans", pixelSize, weight);
}

}  // namespace art
