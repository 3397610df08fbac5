/*
 * Both components parse the compiled-in story file into a hash; the member pointer handed to
 * StoriesBy picks the key, and where two stories share a key the later text wins.
 */
#include "catalogue/lore/CharacterLoreStrings.h"

#include <QFile>

#include "engine/json/Json.h"

namespace {

struct Story {
    QString key, shortName, text;
};
BOOST_DESCRIBE_STRUCT(Story, (), (key, shortName, text))

QHash<QString, QString> StoriesBy(QString Story::*key) {
    QFile file(":/data/lore.json");
    file.open(QFile::ReadOnly);
    QHash<QString, QString> texts;
    for (const Story& story : json::Read<std::vector<Story>>(QString::fromUtf8(file.readAll())))
        texts[story.*key] = story.text;
    return texts;
}

}  // namespace

void CharacterLoreStrings::OnCreated() {
    // The hash is static, so later instances reuse what the first one read.
    if (Lores.isEmpty()) Lores = StoriesBy(&Story::key);
}

void weirdge::OnCreated() {
    lores = StoriesBy(&Story::shortName);
}
