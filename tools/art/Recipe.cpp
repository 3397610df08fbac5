/*
 * Expands a recipe document into flat recipes, one for each picture. ExpandRecipes walks the
 * entries; ExpandEntry gets an entry's items from Items, merges them with the entry's own and
 * cycled fields, and sends each variant through Finish. Finish fills the placeholders and drops
 * the fields that only steer the expansion, so that the rest describes the picture alone. Mistakes
 * found on the way are thrown as Error.
 */
#include "Recipe.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <array>

namespace art {
namespace {

QJsonArray AsArray(const QJsonValue& value) {
    // Lets a field hold one value or a list of them. A missing or null field gives an empty list,
    // so callers simply loop zero times.
    if (value.isArray()) return value.toArray();
    return value.isUndefined() || value.isNull() ? QJsonArray() : QJsonArray{value};
}

QJsonObject Merged(QJsonObject base, const QJsonObject& overrides) {
    // Values are replaced whole: an object inside `overrides` takes the place of the one in `base`
    // and is not merged with it.
    for (auto field = overrides.begin(); field != overrides.end(); ++field) base[field.key()] = field.value();
    return base;
}

/// An item is an object of fields, or the short form "icon [palette [backdrop]]".
QJsonObject ItemFields(const QJsonValue& item) {
    if (!item.isString()) return item.toObject();
    constexpr std::array kShortForm{"icon", "palette", "backdrop"};
    const QStringList words = item.toString().split(' ', Qt::SkipEmptyParts);
    QJsonObject fields;
    // Words past the third are ignored. Missing words leave their fields unset, so the entry's own
    // palette or backdrop shows through after the merge.
    for (int i = 0; i < words.size() && i < int(kShortForm.size()); ++i) fields[kShortForm[i]] = words[i];
    return fields;
}

/// A wanted value of true or false asks whether the field is set; a list accepts any of its values.
bool Matches(const QJsonObject& record, const QJsonObject& wanted) {
    // Every test must hold, so an absent or empty "where" lets all records pass.
    for (auto test = wanted.begin(); test != wanted.end(); ++test) {
        const QJsonValue value = record[test.key()];
        // Strings are judged by length because QVariant turns the texts "0" and "false" into
        // false. A number 0 counts as not set.
        const bool isSet = value.isString() ? !value.toString().isEmpty() : value.toVariant().toBool();
        if (test->isBool() ? isSet != test->toBool() : !AsArray(*test).contains(value)) return false;
    }
    return true;
}

std::vector<QJsonObject> Items(const QJsonObject& entry, const RecordSource& source) {
    std::vector<QJsonObject> items;
    // "from" wins over "each", and "each" over "count". An entry with none of them gets one empty
    // item and so still makes a picture.
    if (entry.contains("from")) {
        items = source(entry["from"].toString());
        std::erase_if(items, [&](const QJsonObject& item) { return !Matches(item, entry["where"].toObject()); });
    } else if (entry.contains("each")) {
        for (const QJsonValue item : entry["each"].toArray()) items.push_back(ItemFields(item));
    } else {
        items.resize(entry["count"].toInt(1));
    }
    return items;
}

QString FillIn(QString path, const QJsonObject& fields) {
    static const QRegularExpression kPlaceholder(R"(\{(\w+)\})");
    // Matches are found in a copy because the loop rewrites `path`. A placeholder used twice is
    // filled at both places on its first match, and its second match then changes nothing.
    for (const QRegularExpressionMatch& match : kPlaceholder.globalMatch(QString(path))) {
        const QString value = fields[match.captured(1)].toVariant().toString();
        if (value.isEmpty()) throw Error("no value for " + match.captured() + " in " + path);
        path.replace(match.captured(), value);
    }
    return path;
}

Recipe Finish(QJsonObject fields) {
    Recipe recipe;
    for (const QJsonValue path : AsArray(fields["path"])) recipe.paths << FillIn(path.toString(), fields);
    if (recipe.paths.isEmpty()) throw Error("an entry has no \"path\"");
    if (fields["text"].isString()) fields["text"] = FillIn(fields["text"].toString(), fields);
    // Pack hashes what is left in the fields. If "path" stayed in, the same picture under another
    // path would be drawn and stored again.
    for (const char* key : {"path", "each", "from", "where", "count", "cycle", "times", "firstId"}) fields.remove(key);
    recipe.fields = fields;
    return recipe;
}

void ExpandEntry(const QJsonObject& entry, const RecordSource& source, std::vector<Recipe>& recipes) {
    const QJsonObject cycles = entry["cycle"].toObject();
    // Without "times" there is one empty variant, hence one recipe an item; an empty list gives
    // none.
    const QJsonArray variants = entry["times"].toArray({QJsonObject()});
    int index = 0;
    for (const QJsonObject& item : Items(entry, source)) {
        // An entry may overrule the catalogue, while a hand-written item overrules its entry.
        QJsonObject fields = entry;
        if (entry.contains("firstId")) fields["id"] = entry["firstId"].toInt() + index;
        for (auto cycle = cycles.begin(); cycle != cycles.end(); ++cycle) {
            const QJsonArray values = cycle->toArray();
            // `index` counts items, not recipes, so all variants of an item share its id and
            // cycled values. With "firstId" 100 and a cycle of two values, the third item gets id
            // 102 and the first value again.
            if (!values.isEmpty()) fields[cycle.key()] = values[index % values.size()];
        }
        fields = entry.contains("from") ? Merged(item, fields) : Merged(fields, item);
        // The variant is merged last and so overrules both entry and item.
        for (const QJsonValue variant : variants) recipes.push_back(Finish(Merged(fields, variant.toObject())));
        ++index;
    }
}

}  // namespace

QSize Recipe::Size(QSize fallback) const {
    if (!fields.contains("size")) return fallback;
    const QJsonArray sides = AsArray(fields["size"]);
    // A single number gives a square, since first and last are then the same element. Anything
    // that is not a number becomes 0, which the check below rejects.
    const QSize size = sides.isEmpty() ? QSize() : QSize(sides.first().toInt(), sides.last().toInt());
    if (size.isEmpty()) throw Error("\"size\" must be a number or [width, height]");
    return size;
}

quint32 Recipe::Seed() const {
    // "seed" is added to a 16-bit checksum of the subject, so a recipe can ask for another
    // variation without changing its icon or colours.
    return qChecksum((Text("icon") + Text("palette") + Text("backdrop")).toUtf8()) + quint32(Number("seed"));
}

QJsonValue ReadJson(const QString& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) throw Error("cannot read " + file);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &error);
    if (document.isNull())
        throw Error(QString("%1 at byte %2 of %3").arg(error.errorString()).arg(error.offset).arg(file));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

std::vector<Recipe> ExpandRecipes(const QJsonValue& document, const RecordSource& source) {
    std::vector<Recipe> recipes;
    for (const QJsonValue entry : AsArray(document)) {
        if (entry.isString()) {
            // A bare string is short for a glyph: "sword" becomes the picture Icons/sword with the
            // icon "sword".
            recipes.push_back(Finish({{"kind", "glyph"}, {"path", "Icons/{icon}"}, {"icon", entry}}));
        } else {
            ExpandEntry(entry.toObject(), source, recipes);
        }
    }
    return recipes;
}

}  // namespace art
