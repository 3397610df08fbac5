// Holds the drawn pack to the paths that the client builds from the catalogue and from item ids.

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A file that cannot be opened reads as empty, which ExpectPicture takes as missing.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Unreadable or malformed JSON gives an empty document, so the tests first assert that their lists
// hold something; otherwise their loops would pass without checking anything.
QJsonDocument Data(const QString& name) {
    return QJsonDocument::fromJson(Read(TESSARAN_DATA "/" + name));
}

/// Fails the test when the pack has no such picture.
size_t ExpectPicture(const QString& path) {
    const QString stem = TESSARAN_PACK "/" + path;
    // Either format will do. If both exist, the hash covers the two together.
    const QByteArray bytes = Read(stem + ".png") + Read(stem + ".jpg");
    EXPECT_FALSE(bytes.isEmpty()) << "no picture " << qPrintable(path);
    return qHash(bytes);
}

// GoogleTest builds a new fixture for each test, so `owners_` starts empty and pictures are
// compared within one test, not across tests.
class Pack : public testing::Test {
protected:
    void ExpectOwnPicture(const QString& path) {
        // The first path with a given hash becomes its owner. Asking for the same path again
        // passes, while another path with the same bytes fails. Missing pictures all hash as
        // empty, so from the second on they are also reported as lookalikes.
        QString& first = owners_[ExpectPicture(path)];
        if (first.isEmpty()) first = path;
        EXPECT_TRUE(first == path) << qPrintable(path) << " looks like " << qPrintable(first);
    }

    const QJsonArray cards_ = Data("catalogue.json")["cards"].toArray();
    const QJsonArray characters_ = Data("catalogue.json")["characters"].toArray();
    const QJsonArray items_ = Data("items.json").array();

private:
    QHash<size_t, QString> owners_;
};

TEST_F(Pack, EveryCardAndSkinHasAFaceOfItsOwn) {
    ASSERT_FALSE(cards_.isEmpty());
    for (const QJsonValue card : cards_) {
        const QString title = card["cardName"].toString();
        ExpectOwnPicture("CardTextures/" + title);
        ExpectPicture("RareThumbnails/" + title);
        if (card["cardType"] == "Scheme") ExpectPicture("Campaign/" + title);
        if (card["rareCardId"].isString()) ExpectOwnPicture("CardTextures/" + card["rareCardId"].toString());
        if (!card["ultraRareCardId"].isString()) continue;
        ExpectPicture("UltraRareSprites/" + card["ultraRareCardId"].toString());
        // Just the overlay has to be unique; the picture beneath it may be shared.
        ExpectOwnPicture("UltraRareSprites/" + card["ultraRareCardId"].toString() + "_Overlay");
    }
}

TEST_F(Pack, EveryCharacterHasItsPictures) {
    ASSERT_FALSE(characters_.isEmpty());
    for (const QJsonValue character : characters_) {
        const QString member = character["kzrCharacterName"].toString();
        // The suffix gives an epic version a path of its own, so it needs a picture that differs
        // from the plain one.
        ExpectOwnPicture("HeroProfilePics/" + member + (character["epic"].toBool() ? " Epic" : ""));
        ExpectPicture("Characters/" + member);
        ExpectPicture("Logos/" + character["expansion"].toString("Core"));
        const bool mastermind = character["cardType"] == "Mastermind";
        if (mastermind || character["cardType"] == "Hero") {
            ExpectPicture("CampaignBackgrounds/" + character["firstName"].toString());
            ExpectPicture("Rewards/Avatars/" + member);
            ExpectPicture("Rewards/Sleeves/" + member);
        }
        if (!mastermind) continue;
        ExpectOwnPicture("CardTextures/" + character["name"].toString());
        ExpectPicture("Campaign/" + character["name"].toString());
        ExpectPicture("RareThumbnails/" + member);
    }
}

TEST_F(Pack, EveryCollectableIdIsListedAndHasAPictureOfItsOwn) {
    // The ranges must stand in the order of items.json, because `index` runs through that list
    // once, across all of them.
    const struct {
        const char* folder;
        int first, last;
    } ranges[] = {{"CardBacks", 10000, 10019},       {"CardBacks", 20001, 20113},      {"GameBoards", 30000, 30034},
                  {"RareThumbnails", 40001, 40060},  {"RareThumbnails", 50001, 50080}, {"Emotes", 60000, 60048},
                  {"Avatars", 70000, 70006},         {"Avatars", 80001, 80133},        {"AvatarFrames", 90000, 90028},
                  {"PhysicalGames", 100001, 100005}, {"AttackFX", 120000, 120006},     {"RecruitFX", 130000, 130006}};
    int index = 0;
    for (const auto& range : ranges) {
        for (int id = range.first; id <= range.last; ++id) {
            const QJsonValue item = items_.at(index++);
            // Stops the test at the first gap or extra item, since every later comparison would be
            // out of step. Past the end of the list the id reads as 0 and fails here too.
            ASSERT_EQ(item["id"].toInt(), id);
            // For example, 20113 belongs to category 2 and 120006 to category 12.
            EXPECT_EQ(item["category"].toInt(), id / 10000);
            const QString path = QString("%1/%2").arg(range.folder).arg(id);
            ExpectOwnPicture(path);
            if (id >= 120000) ExpectOwnPicture(QString("Video/%1").arg(id));
            // Ids from 30000 to 30034 go on to need eight more pictures each: the side and aspects
            // -1 to 5.
            if (id / 10000 != 3) continue;
            ExpectPicture(path + "_side");
            for (int aspect = -1; aspect <= 5; ++aspect) ExpectPicture(path + "_" + QString::number(aspect));
        }
    }
    // Catches items left over after the last range; the ranges add up to 545.
    EXPECT_EQ(index, items_.size());
}

TEST_F(Pack, CardSkinItemsBearTheirCardsTitles) {
    QHash<int, QString> titles;
    for (const QJsonValue card : cards_) {
        for (const char* key : {"rareCardId", "ultraRareCardId"}) {
            if (card[key].isString()) titles[card[key].toString().toInt()] = card["cardName"].toString();
        }
    }
    for (const QJsonValue item : items_) {
        const int id = item["id"].toInt();
        // An item that no card refers to falls back to its own name and so passes.
        EXPECT_EQ(titles.value(id, item["name"].toString()).toStdString(), item["name"].toString().toStdString());
    }
}

TEST_F(Pack, EveryPrestigeAndRankHasAFrameOfItsOwn) {
    // Prestiges 0 to 13 have 11 ranks each and prestige 14 has one, so 155 frames must all differ.
    for (int prestige = 0; prestige <= 13; ++prestige) {
        for (int rank = 0; rank <= 10; ++rank) ExpectOwnPicture(QString("Prestige/%1/%2").arg(prestige).arg(rank));
    }
    ExpectOwnPicture("Prestige/14/0");
}

}  // namespace
