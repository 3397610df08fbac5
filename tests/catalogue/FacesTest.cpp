/*
 * Checks which picture, material and name a card shows for its plain face and its skins, and which
 * cosmetics each seat in a game gets. The fixture spawns one menu card and drives the texture
 * component on it, then reads the result from the card's picture. One test measures the bytes the
 * process reads, to tell pixels that are kept from pixels fetched again. Equipped items come from
 * the profile, or from a static hook that stands in for another player's turn.
 */
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/faces/CardTexture.h"
#include "catalogue/faces/GameResourceManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "net/account/Profile.h"
#include "support/ClientTest.h"

#include <QFileInfo>
#include <QThreadPool>

namespace {

/// What the process has read from files so far, in bytes.
qint64 BytesRead() {
    // Linux counts here the bytes that the process has asked for through read calls, even when the
    // system serves them from its cache, so a second read of the same file still shows. Elsewhere
    // the file is lacking, the result is -1, and the test that needs it is skipped.
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    return -1;
}

class CardFaces : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        LoadScene("Menu");
        card = Spawn("Prefabs/MenuCard").As<Picture>();
        texture = card->Find<CardTexture>();
    }
    void TearDown() override {
        // The hook is static and would outlast the test that sets it, dressing cards in later
        // tests too. Clearing it here also works when a test stops early.
        CardTexture::equipmentOfOtherTurn = nullptr;
        ClientTest::TearDown();
    }

    /// Its skins are 50001 and 40001.
    const QString title = "First Light";
    Ref<Picture> card;
    Ref<CardTexture> texture;
};

TEST_F(CardFaces, EveryPathThatTheCatalogueImpliesHasAPicture) {
    QStringList paths;
    for (const CardDB* record : CardDataBase::cards) {
        paths << "CardTextures/" + record->cardName << "Logos/" + ToText(record->expansion);
        if (!record->rareCardId.isEmpty()) paths << "CardTextures/" + record->rareCardId;
        // An ultra rare skin needs two pictures, the face and the overlay laid on it. Cards
        // without such an id are passed over, since an empty id would make a path to nothing.
        if (const QString id = record->ultraRareCardId; !id.isEmpty())
            paths << "UltraRareSprites/" + id << "UltraRareSprites/" + id + "_Overlay";
    }
    for (const Character* character : CardDataBase::characterList) {
        paths << "HeroProfilePics/" + ToText(character->kzrCharacterName);
        if (character->epic) paths << "CardTextures/" + character->name;
    }
    for (int prestige = 0; prestige <= GameResourceManager::kHighestPrestige; ++prestige)
        for (int frame = 0; frame <= 10; ++frame) paths << QString("Prestige/%1/%2").arg(prestige).arg(frame);

    // A picture that cannot be found shows itself by an empty size.
    for (const QString& path : paths) EXPECT_FALSE(Sprite::Load(path).Size().isEmpty()) << path.toStdString();
}

TEST_F(CardFaces, ASkinSetsTheMaterialAndTheNameAndThePlainFaceUndoesIt) {
    texture->InitializeRare(title, false);
    EXPECT_EQ(card->CurrentMaterial(), Picture::Gold);
    EXPECT_EQ(card->Name(), "50001");
    // The id is read as a number, so the blank, the plus and the leading zero drop out. The
    // picture changes while the card keeps the name from the call before.
    texture->InitializeRare(" +050025", true);
    EXPECT_EQ(card->Source(), "CardTextures/50025");
    EXPECT_EQ(card->Tint().green(), 255);
    EXPECT_EQ(card->Name(), "50001");

    texture->InitializeUltraRare("", true, "40015");
    // This call must change nothing: the card still shows 40015 from the line above.
    texture->InitializeUltraRare("Wound", false, "49999");
    EXPECT_EQ(card->Source(), "UltraRareSprites/40015");
    EXPECT_FALSE(card->SecondSprite());

    texture->Initialize(title);
    // Called twice so that the count below proves the face was added once to the shared list of
    // textures.
    texture->Initialize(title);
    EXPECT_EQ(card->CurrentMaterial(), Picture::Normal);
    EXPECT_FALSE(texture->rare || texture->ultrarare);
    EXPECT_EQ(card->Name(), title);
    EXPECT_EQ(std::ranges::count(CardTexture::textures, title, &Sprite::Name), 1);

    // A face that is missing leaves a bare card, in either skin; a path out of the folder finds nothing either.
    for (const auto show : {+[](CardTexture& face) { face.Initialize("../No Such Card"); },
                            +[](CardTexture& face) { face.InitializeRare("No Such Card", false); }}) {
        // Emptied each time, so that the bare card seen below comes from this call and not from
        // the one before.
        card->SetSprite({});
        show(*texture);
        EXPECT_EQ(card->CurrentSprite().Path(), "UI/BareCard");
    }
}

TEST_F(CardFaces, AFaceIsReadFromStorageOnceHoweverOftenItsPixelsComeBack) {
    if (BytesRead() < 0) GTEST_SKIP() << "the system does not count what is read";
    const auto bytesReadBy = [](const std::function<void()>& reading) {
        // Waits for the pool on both sides: earlier background reading must not fall into the
        // measure, and reading that this call starts must be finished before the count is taken.
        QThreadPool::globalInstance()->waitForDone();
        const qint64 before = BytesRead();
        reading();
        QThreadPool::globalInstance()->waitForDone();
        return BytesRead() - before;
    };
    const auto fileSizeOf = [](const Sprite& picture) {
        return QFileInfo(Resources::Find(picture.Path(), ResourceKind::Picture)).size();
    };

    // A picture that no card shows is read from its file each time its pixels are wanted.
    const Sprite backdrop = Sprite::Load("Backdrops/Menu");
    // Read once before measuring, so the check shows that even a second request goes back to the
    // file. It also shows that the counter notices such a read.
    backdrop.Image();
    EXPECT_GE(bytesReadBy([&] { backdrop.Image(); }), fileSizeOf(backdrop));

    texture->Initialize(title);
    const Sprite face = card->CurrentSprite();
    const QImage pixels = face.Image();
    ASSERT_FALSE(pixels.isNull());
    const std::function<QImage()> ways[] = {[&] { return face.Image(); },
                                            [&] {
                                                face.ReadAhead();
                                                return face.Image();
                                            }};
    for (const auto& way : ways) {
        QImage again;
        // Half the file's size leaves room for small unrelated reads, while reading the face again
        // would go past it.
        EXPECT_LT(bytesReadBy([&] { again = way(); }), fileSizeOf(face) / 2);
        // A read ahead brings the pixels in the texture's format.
        EXPECT_EQ(again.convertToFormat(pixels.format()), pixels);
    }
}

TEST_F(CardFaces, SharedCardsWearTheSkinsOfThePlayerOnTurn) {
    // The player's own equipment holds the ultra rare skin and the hook below allows the gold one,
    // so the material tells whose equipment was asked.
    Profile::Data().equippedCards = {40001};
    const auto materialIn = [&](const char* location) {
        texture->InitializeRareDisplaySwitch(title, location);
        return card->CurrentMaterial();
    };
    EXPECT_EQ(materialIn("hq"), Picture::UltraRare);
    EXPECT_EQ(card->SecondSprite().Name(), "40001_Overlay");

    CardTexture::equipmentOfOtherTurn = [] { return [](int itemId) { return itemId == 50001; }; };
    EXPECT_EQ(materialIn("played"), Picture::Gold);
    EXPECT_EQ(materialIn("discard"), Picture::Gold);
    // The hand is not a shared place: it keeps the player's own skin even while the hook is set.
    EXPECT_EQ(materialIn("hand"), Picture::UltraRare);
}

TEST_F(CardFaces, SeatsGetTheirCosmeticsWhateverTheListsLengths) {
    const auto seats = SceneObject::Make("Seats")->Add<GameResourceManager>();
    // The unknown id 19999 leaves its seat empty without moving the later ones, and the sixth id,
    // 10003, is not loaded.
    seats->LoadCardBacks({10001, 19999, 10002, 10002, 10002, 10003});
    EXPECT_FALSE(seats->cardBackList[1]);
    EXPECT_EQ(seats->GetCardBack(10002).Path(), "CardBacks/10002");
    EXPECT_FALSE(seats->GetCardBack(10003));

    seats->LoadGameBoards({30000});
    EXPECT_EQ(seats->GetGameBoard(30000).Name(), "30000_1");
    EXPECT_EQ(seats->GetGameBoardSidePanel(30000).Name(), "30000_side");

    // The list is changed in place: 20 comes back as 13. The third seat has no entry and counts as
    // prestige 0. The frames follow the levels: 4 gives 0, 49 gives 9, and 70 stops at 10.
    List<int> prestige = {20, 2};
    seats->LoadPrestigeFrames({4, 49, 70}, prestige);
    EXPECT_EQ(prestige, (List<int>{13, 2}));
    EXPECT_EQ(seats->prestigeFrameList[0].Path(), "Prestige/13/0");
    EXPECT_EQ(seats->prestigeFrameList[1].Path(), "Prestige/2/9");
    EXPECT_EQ(seats->prestigeFrameList[2].Path(), "Prestige/0/10");
}

}  // namespace
