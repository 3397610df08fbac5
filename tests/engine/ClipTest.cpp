/*
 * Checks clip playback, sprite loading and caching, drawing on a real window, mipmap arithmetic,
 * and videos and particles. The fixtures build scenes from inline QML with Show, find nodes by
 * type or name, advance frames, and then compare properties, grabbed pixels or what a Sprite says
 * it still holds. Sprite's limits are static and shared by the whole process, so a test that
 * changes one has to put it back, through a scope guard or TearDown. Texture state changes only as
 * frames are drawn or events run, which is why the order of hiding, stepping and sleeping matters
 * in the drawn tests. The Mipmaps tests need no scene and call the size and level functions
 * directly.
 */
#include "engine/clips/ClipPlayer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/picture/Mipmaps.h"
#include "engine/picture/Particles.h"
#include "engine/picture/PictureNode.h"
#include "engine/picture/Video.h"
#include "support/ClientTest.h"

#include <QBuffer>
#include <QFile>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QThread>

#include <functional>
#include <utility>

namespace {

// Gives each test a new object at x 50 with a player as its child. The listeners append to one
// string, heard, so a single comparison checks both which cues fired and in what order.
class ClipTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // In slide, the null first key stands for the value x has when the clip starts, here 50,
        // and the last key is read from the variant chosen by Play. Its cue at 1 is declared
        // before the one at 0.3, so hearing "early" before "end" shows that cues fire by time and
        // not by declaration. The Listener directly under the player hears a clip finish, not a
        // cue.
        object = Show(R"(SceneObject {
            id: object
            property string heard
            x: 50
            ClipPlayer {
                id: player
                Clip {
                    id: slide
                    name: "slide"; variants: [200, 400]
                    Track { property: "x"; keys: [[0, null], [1, Number(slide.variant), "linear"]] }
                    Track { property: "y"; keys: [[0, 0], [0.2, 100], [1, 101]] }
                    Cue { time: 1; Listener { onFired: object.heard += "end " } }
                    Cue { time: 0.3; Listener { onFired: object.heard += "early " } }
                }
                Clip { name: "loop"; loop: true; duration: 0.1; Cue { time: 0.05; Listener { onFired: object.heard += "+" } } }
                Clip {
                    name: "cut"
                    Cue { time: 0.1; Listener { target: player; method: "Stop" } }
                    Cue { time: 0.2; Listener { onFired: object.heard += "late" } }
                }
                Clip { name: "faulty"; Track { property: "nothing"; keys: [[0, 1]] } }
                Listener { onFired: object.heard += "finished" }
            }
        })");
        player = object->Find<ClipPlayer>();
    }
    // Everything the listeners have appended since the string was last cleared. It builds up
    // across plays, so a test that plays several clips must clear it in between.
    QString Heard() const { return object->property("heard").toString(); }

    Ref<SceneObject> object;
    Ref<ClipPlayer> player;
};

TEST_F(ClipTest, KeysFollowTheVariantAndTheSpeed) {
    // At speed 2 a step of 0.25 s moves the clip to 0.5. Halfway from 50 to 400 on the linear
    // track gives x = 50 + 350 * 0.5 = 225.
    player->speed = 2;
    ASSERT_TRUE(player->Play("slide_400"));
    FrameLoop::Step(0.25);
    EXPECT_NEAR(object->x(), 225, 0.01);
    // At 0.5 y lies between the keys 100 and 101, just after a steep rise from 0 to 100 in 0.2. A
    // curve that carried that slope past the key would leave this narrow range.
    EXPECT_THAT(object->y(), testing::AllOf(testing::Gt(100), testing::Lt(101))) << "smoothing does not overshoot";

    // 300 is not among the variants. The refused Play also ends slide_400, which was only halfway
    // through, so a false result does not mean that the earlier clip goes on.
    EXPECT_FALSE(player->Play("slide_300"));
    EXPECT_FALSE(player->IsPlaying());
    // A track for a property the object lacks is an error in the scene and throws, unlike an
    // unknown variant, which only returns false.
    EXPECT_THROW(player->Play("faulty"), StepError);
}

TEST_F(ClipTest, ALongFrameSkipsNoCueUnlessOneStopsTheClip) {
    // One step of 0.122 s at speed 10 covers 1.22 of clip time, longer than any of these clips
    // needs. The loop of 0.1 passes its cue at 0.05, 0.15 and so on up to 1.15, which makes twelve
    // marks. In cut, the cue at 0.1 stops the player, so neither the cue at 0.2 nor "finished" is
    // heard.
    player->speed = 10;
    for (const auto& [clip, heard] :
         {std::pair{"slide_200", "early end finished"}, {"loop", "++++++++++++"}, {"cut", ""}}) {
        object->setProperty("heard", "");
        player->Play(clip);
        FrameLoop::Step(0.122);
        EXPECT_EQ(Heard(), heard);
    }
    // The finished slide leaves x at its last key. The two clips played after it have no track for
    // x, so the value is still there.
    EXPECT_EQ(object->x(), 200);
}

using PictureTest = ClientTest;

TEST_F(PictureTest, OnlyPackagedPicturesAreFoundAndEachIsShared) {
    EXPECT_EQ(Sprite::Load("CardBacks/10000"), Sprite::Load("CardBacks/10000"));
    EXPECT_EQ(Sprite::Load("CardBacks/10000").Name(), "10000");
    // The last path would lead back to an existing picture if ".." were resolved. It is refused
    // all the same, so a picture is found only under its plain path.
    for (const char* path : {"", "CardBacks/none", "CardBacks/../CardBacks/10000"}) EXPECT_FALSE(Sprite::Load(path));
}

TEST_F(PictureTest, TheKeptFilesOfFacesShownOneAfterAnotherHoldNoMoreThanTheirShare) {
    // keptFileBytes is the limit and KeptFileBytes() the amount held now; the two differ only in
    // the first letter. The guard restores the limit even when an ASSERT leaves the test early.
    const qint64 share = std::exchange(Sprite::keptFileBytes, 1'000'000);
    const auto restore = qScopeGuard([share] { Sprite::keptFileBytes = share; });
    // Eight faces of about 0.3 MB each, more than the share holds.
    std::vector<QImage> shown;
    for (int id = 50001; id <= 50008; ++id) {
        const Sprite face = Sprite::Load("CardTextures/" + QString::number(id));
        ASSERT_TRUE(face);
        face.KeepFile();
        shown.push_back(face.Image());
        ASSERT_FALSE(shown.back().isNull());
        // The limit must hold after each face, not just at the end. At about 0.3 MB apiece roughly
        // three fit, so from about the fourth on an older file has to go to make room.
        EXPECT_LE(Sprite::KeptFileBytes(), Sprite::keptFileBytes) << id;
    }
    // The first face's file went first, and is read from storage again.
    EXPECT_GT(Sprite::KeptFileBytes(), 0);
    // Whether a file is still kept must not show in the result: the dropped first face and the
    // recent last one both give the same pixels as before.
    EXPECT_EQ(Sprite::Load("CardTextures/50001").Image(), shown.front());
    EXPECT_EQ(Sprite::Load("CardTextures/50008").Image(), shown.back());
}

TEST_F(PictureTest, ADownloadIsAPictureOnlyIfItsBytesHoldOne) {
    QImage drawn(3, 2, QImage::Format_RGB32);
    drawn.fill(Qt::red);
    // One blue pixel in the bottom right corner makes the picture uneven, so a flipped or shifted
    // result would not compare equal. PNG is lossless, which allows an exact comparison.
    drawn.setPixel(2, 1, qRgb(0, 0, 255));
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    drawn.save(&buffer, "PNG");

    const Sprite sprite = Sprite::FromFileData(file, "news");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite.Size(), QSize(3, 2));
    EXPECT_EQ(sprite.Name(), "news");
    EXPECT_EQ(sprite.Image().convertToFormat(QImage::Format_RGB32), drawn);
    // No bytes, bytes of another kind, and a PNG cut off inside its header, after the signature
    // and before the height. Each must give an empty sprite.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("<html>not found</html>"), file.left(20)}) {
        EXPECT_FALSE(Sprite::FromFileData(bytes)) << bytes.toStdString();
    }
}

/// Draws on the display, where there is one.
class DrawnPictureTest : public ClientTest {
protected:
    // Set in the constructor so that it is already in place when ClientTest::SetUp runs.
    DrawnPictureTest() { realWindow = true; }
    void SetUp() override {
        // The skip returns before the base set-up. GoogleTest still calls TearDown after it, so
        // the values restored there must not depend on SetUp having finished.
        if (!qEnvironmentVariableIsSet("DISPLAY")) GTEST_SKIP() << "needs a display";
        ClientTest::SetUp();
        Screen::Window()->show();
        Sprite::keptMilliseconds = kKeptMilliseconds;
    }
    void TearDown() override {
        Sprite::keptMilliseconds = keptBefore_;
        Sprite::readKeptMilliseconds = readKeptBefore_;
        ClientTest::TearDown();
    }

    // Short enough for a test to sleep past it. Tests about textures that must outlast the wait
    // raise Sprite::keptMilliseconds to 20000 instead.
    static constexpr int kKeptMilliseconds = 300;

    // The colour at the centre of the window after one more frame. Some tests call it only for
    // that frame, because a change of visibility reaches the textures when the scene is next
    // drawn.
    QRgb Middle() {
        Step();
        const QImage shot = Screen::Window()->grabWindow();
        return shot.pixel(shot.rect().center());
    }

private:
    // Read while the fixture is constructed, before SetUp or a test body changes the static
    // values, so TearDown puts back what was there before.
    const int keptBefore_ = Sprite::keptMilliseconds;
    const int readKeptBefore_ = Sprite::readKeptMilliseconds;
};

TEST_F(DrawnPictureTest, APictureHiddenUntilItsTextureHasGoneIsDrawnAsBeforeWhenShownAgain) {
    const auto root = Show(R"(SceneObject {
        anchors.fill: parent
        Picture { name: "red"; anchors.fill: parent; solid: true; color: "#c00000"; source: "Backdrops/Menu" }
        Picture { name: "blue"; anchors.fill: parent; source: "Backdrops/Menu"; active: false }
    })");
    const auto red = root->Descendant("red").As<Picture>();
    const auto blue = root->Descendant("blue").As<Picture>();
    const QRgb tinted = Middle();
    // Both switches happen before the next frame, so no frame is drawn in which the shared sprite
    // has no user.
    red->SetActive(false);
    blue->SetActive(true);
    const QRgb plain = Middle();
    ASSERT_NE(tinted, plain);

    // Both show the one sprite, so its texture stays while either does.
    blue->SetActive(false);
    EXPECT_EQ(qRed(Middle()), 0) << "nothing is shown";
    // Sleeping blocks this thread and runs no events. What came due in those 800 ms can happen
    // only in processEvents, so the pictures must not be shown again before it.
    QThread::msleep(Sprite::keptMilliseconds + 500);
    QCoreApplication::processEvents();
    red->SetActive(true);
    EXPECT_EQ(Middle(), tinted);
    red->SetActive(false);
    blue->SetActive(true);
    EXPECT_EQ(Middle(), plain);
}

TEST_F(DrawnPictureTest, APictureToldToForgetWhenHiddenLetsGoOfItsTextureAtOnceAndIsDrawnAgainWhenShown) {
    const Sprite forgotten = Sprite::Load("MenuCharacters/character_0");
    const Sprite kept = Sprite::Load("Backdrops/Menu");
    // Sprites loaded from the same path are shared, so marking this one also affects the Picture
    // that names the path in the scene below.
    forgotten.ForgetWhenHidden();
    const auto root = Show(R"(SceneObject {
        anchors.fill: parent
        Picture { name: "kept"; anchors.fill: parent; source: "Backdrops/Menu" }
        Picture { name: "forgotten"; anchors.fill: parent; source: "MenuCharacters/character_0" }
    })");
    const auto forgottenPicture = root->Descendant("forgotten").As<Picture>();
    const QRgb shown = Middle();
    // Without a window of its own the scene is drawn without textures.
    if (!kept.HasTexture()) GTEST_SKIP() << "drawn without textures";
    ASSERT_TRUE(forgotten.HasTexture());

    forgottenPicture->SetActive(false);
    root->Descendant("kept")->SetActive(false);
    // Drawn for its effect alone: the marked texture goes with the first frame that no longer
    // shows it. Far less than the 300 ms for kept textures is meant to pass here, so the other one
    // is still present.
    Middle();
    EXPECT_FALSE(forgotten.HasTexture());
    EXPECT_TRUE(kept.HasTexture()) << "the others wait as long as textures are kept";

    forgottenPicture->SetActive(true);
    root->Descendant("kept")->SetActive(true);
    EXPECT_EQ(Middle(), shown);
    EXPECT_TRUE(forgotten.HasTexture());
}

TEST_F(DrawnPictureTest, AChangeOfSceneLetsGoOfTheLargeTexturesThatNothingDrawsAndKeepsTheRest) {
    // With 20 s to wait, no texture goes because of its age during the test. One that is missing
    // afterwards was let go by LetGoOfHiddenTextures.
    Sprite::keptMilliseconds = 20000;
    const Sprite large = Sprite::Load("Backdrops/Menu");
    const Sprite small = Sprite::Load("Icons/padlock");
    const Sprite drawn = Sprite::Load("Backdrops/Town");
    // The half-transparent town lies over the hidden group, so the middle pixel depends on both
    // backdrops. The comparison at the end would therefore fail if the menu did not come back.
    const auto root = Show(R"(SceneObject {
        anchors.fill: parent
        SceneObject {
            name: "hidden"
            anchors.fill: parent
            Picture { anchors.fill: parent; source: "Backdrops/Menu" }
            Picture { width: 48; height: 48; source: "Icons/padlock" }
        }
        Picture { name: "drawn"; anchors.fill: parent; source: "Backdrops/Town"; color: "#80ffffff" }
    })");
    const QRgb shown = Middle();
    if (!large.HasTexture()) GTEST_SKIP() << "drawn without textures";
    ASSERT_TRUE(small.HasTexture());

    // Hiding comes first, since a texture still being drawn is kept whatever its size. The frame
    // after the call carries the release through before the checks.
    root->Descendant("hidden")->SetActive(false);
    Sprite::LetGoOfHiddenTextures(Screen::Window());
    Middle();
    EXPECT_FALSE(large.HasTexture());
    EXPECT_TRUE(small.HasTexture()) << "a small one waits as long as textures are kept";
    EXPECT_TRUE(drawn.HasTexture()) << "a large one that is drawn stays";

    root->Descendant("hidden")->SetActive(true);
    EXPECT_EQ(Middle(), shown) << "read again when it is shown again";
}

TEST_F(DrawnPictureTest, PixelsReadAheadForAPictureHiddenBeforeItsDrawingGoSoonerThanAKeptTexture) {
    Sprite::keptMilliseconds = 20000;
    // The two limits are set far apart so that they can be told from each other: after 500 ms the
    // pixels read ahead are overdue, while a kept texture would have more than 19 s left.
    Sprite::readKeptMilliseconds = 200;
    const auto root = Show(R"(SceneObject {
        anchors.fill: parent
        Picture { name: "shown"; anchors.fill: parent; color: "#00000000" }
        Picture { name: "hidden"; anchors.fill: parent }
    })");
    Step();
    const auto hidden = root->Descendant("hidden").As<Picture>();
    const QRgb before = Middle();
    QFile download(Resources::Find("Backdrops/Hall", ResourceKind::Picture));
    ASSERT_TRUE(download.open(QIODevice::ReadOnly));
    // One sprite comes from a packaged path and one from bytes in memory, so both ways of reading
    // are covered. The array holds on to them, so they can still be asked about their pixels after
    // the picture has moved on to another sprite.
    const Sprite pictures[] = {Sprite::Load("Backdrops/Town"), Sprite::FromFileData(download.readAll(), "download")};
    for (const Sprite& picture : pictures) {
        // Set and hidden in one frame, as a screen that a scene builds hidden is.
        hidden->SetSprite(picture);
        // This hides a visible picture only on the first turn. The second sprite is set on a
        // picture that is already hidden, and its pixels are read ahead all the same.
        hidden->SetActive(false);
        EXPECT_TRUE(picture.HoldsPixels()) << picture.Name().toStdString();
    }
    QThread::msleep(Sprite::readKeptMilliseconds + 300);
    QCoreApplication::processEvents();
    for (const Sprite& picture : pictures) EXPECT_FALSE(picture.HoldsPixels()) << picture.Name().toStdString();

    // Shown at last, each is read again.
    hidden->SetActive(true);
    for (const Sprite& picture : pictures) {
        hidden->SetSprite(picture);
        EXPECT_NE(Middle(), before) << picture.Name().toStdString();
    }
}

// Half-covering blue over red keeps 255 * 127 / 255 = 127 of the red and adds 128 of blue. Opacity
// 0.5 gives nearly the same although the colour itself is opaque, so a box must look at both
// before it treats its middle as hiding what lies behind.
TEST_F(DrawnPictureTest, ABoxsMiddleHidesWhatLiesBehindItOnlyWhenNothingShowsThrough) {
    struct Case {
        const char* color;
        double opacity;
        int red, blue;
    };
    // Red behind, blue in front; an opaque middle leaves what is behind it undrawn.
    const Case cases[] = {{"#0000ff", 1, 0, 255}, {"#800000ff", 1, 127, 128}, {"#0000ff", 0.5, 127, 128}};
    QString boxes;
    for (const Case& drawn : cases) {
        boxes += QString(R"(Box { width: parent.width / 3; height: parent.height; radius: 12; color: "%1"; opacity: %2
                                  border { width: 2; color: "white" } })")
                     .arg(drawn.color)
                     .arg(drawn.opacity);
    }
    Show(R"(SceneObject {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#ff0000" }
        Row { anchors.fill: parent; )" +
         boxes + "} }");
    // Asked only after Show, and before any pixel is read, because the expected colours hold only
    // where PictureNode can work in this window.
    if (!PictureNode::WorksIn(Screen::Window())) GTEST_SKIP() << "drawn without shaders";
    Step();
    const QImage shot = Screen::Window()->grabWindow();
    for (int i = 0; i < 3; ++i) {
        // The boxes fill a third of the width each, so their centres lie at 1/6, 3/6 and 5/6. In a
        // window 600 wide that is 100, 300 and 500, well away from the borders and rounded
        // corners.
        const QRgb middle = shot.pixel(shot.width() * (2 * i + 1) / 6, shot.height() / 2);
        EXPECT_NEAR(qRed(middle), cases[i].red, 2) << cases[i].color << " at " << cases[i].opacity;
        EXPECT_NEAR(qBlue(middle), cases[i].blue, 2) << cases[i].color << " at " << cases[i].opacity;
    }
}

TEST_F(DrawnPictureTest, APictureDrawnSmallThenLargeEndsSharp) {
    // Black and white pixels by turns: any level but the full size shows grey.
    QImage checks(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) checks.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
    }
    const auto root = Show(R"(SceneObject {
        anchors.fill: parent
        SceneObject { name: "parent"; width: 256; height: 256; transformOrigin: Item.TopLeft
            Picture { name: "checks"; width: 256; height: 256; fit: "stretch" } }
    })");
    const auto parent = root->Descendant("parent");
    const auto picture = parent->Descendant("checks").As<Picture>();
    // Counts the pixels that are clearly neither black nor white, with a margin of 8 at each end.
    // Averaging two black and two white pixels gives about 128, so any reduced copy is noticed.
    // The crop starts at the top left, where the parent's transformOrigin keeps the picture while
    // it is scaled.
    const auto greyPixels = [&] {
        Step();
        const QImage shot = Screen::Window()->grabWindow().copy(0, 0, 256, 256);
        int grey = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) grey += qGray(shot.pixel(x, y)) > 8 && qGray(shot.pixel(x, y)) < 247;
        }
        return grey;
    };
    // Grown by its parent, which its own drawing does not see, and then by its own size.
    const std::function<void(qreal)> grows[] = {[&](qreal scale) { parent->setScale(scale); },
                                                [&](qreal scale) {
                                                    picture->setSize({256 * scale, 256 * scale});
                                                }};
    // Read from its levels, and from a copy made at the size it is drawn at.
    for (const bool mipmapped : {true, false}) {
        picture->setProperty("mipmap", mipmapped);
        for (const auto& grow : grows) {
            // A new sprite for each turn starts without a texture. One left from the turn before
            // would already hold the full size, and the growth would go untested.
            const Sprite sprite = Sprite::FromImage(checks, "checks");
            picture->SetSprite(sprite);
            grow(0.2);
            // A frame has to be drawn before HasTexture can tell anything, so the count comes
            // before the skip.
            const int greyWhenSmall = greyPixels();
            if (!sprite.HasTexture()) GTEST_SKIP() << "drawn without textures";
            EXPECT_GT(greyWhenSmall, 0) << "drawn small, from a smaller copy; mipmapped " << mipmapped;
            // Returning to 1 also resets the parent's scale or the picture's size, so the next way
            // of growing starts from the full size.
            grow(1);
            EXPECT_EQ(greyPixels(), 0) << "drawn at its full size again; mipmapped " << mipmapped;
        }
    }
}

// Each level halves the one before, rounding down: 1600 x 900 gives 800 x 450, 400 x 225, 200 x
// 112. The level chosen must cover the drawn size both ways. Level 9 is 3 x 1, and a tenth halving
// would leave no whole row, so it is the last even for half a pixel. A default QSizeF is -1 x -1,
// which every level would cover, yet it gives the full size, as an infinite width does.
TEST(Mipmaps, TheFinestLevelDrawnIsTheSmallestAtLeastTheDrawnSize) {
    const struct {
        QSize picture;
        QSizeF drawn;
        bool mipmapped;
        int level;
    } cases[] = {
        {{1600, 900}, {286, 161}, true, 2},        // 400 x 225 still covers it, 200 x 112 does not
        {{1600, 900}, {400, 225}, true, 2},        // exactly a level's size
        {{1600, 900}, {400.5, 100}, true, 1},      // the wider way decides
        {{1600, 900}, {100, 225.5}, true, 1},      // and so does the taller
        {{1600, 900}, {3200, 1800}, true, 0},      // drawn larger than the picture
        {{1601, 901}, {400.25, 225.25}, true, 1},  // each level leaves out an odd last row and column
        {{1600, 900}, {286, 161}, false, 0},       // read from the full size alone
        {{1600, 900}, {}, true, 0},                // a size not known
        {{1600, 900}, {0.5, 0.5}, true, 9},        // down to the last level both ways are whole pixels
        {{64, 1}, {1, 1}, true, 0},                // one pixel high already
        {{1600, 900}, {qInf(), 10}, true, 0},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(FinestLevelDrawn(each.picture, each.drawn, each.mipmapped), each.level)
            << each.picture.width() << "x" << each.picture.height() << " drawn " << each.drawn.width() << "x"
            << each.drawn.height();
    }
}

TEST(Mipmaps, ACopyDrawnAloneIsMadeAtItsDrawnSizeRoundedUpAndNoLargerThanThePicture) {
    const struct {
        QSizeF drawn;
        bool mipmapped;
        Detail detail;
    } cases[] = {
        {{1280, 720}, false, {{1300, 732}, false}},   // four fifths, rounded up to thirteen sixteenths
        {{800, 450}, false, {{800, 450}, false}},     // exactly eight sixteenths
        {{801, 100}, false, {{900, 507}, false}},     // the wider way decides, and the picture keeps its shape
        {{1920, 1080}, false, {{1600, 900}, false}},  // drawn larger than the picture
        {{}, false, {{1600, 900}, false}},            // a size not known
        {{0.5, 0.5}, false, {{100, 57}, false}},      // at least a sixteenth
        {{286, 161}, true, {{400, 225}, true}},       // levels from the finest drawn
        {{3200, 1800}, true, {{1600, 900}, true}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(DetailDrawn({1600, 900}, each.drawn, each.mipmapped), each.detail)
            << each.drawn.width() << "x" << each.drawn.height() << " mipmapped " << each.mipmapped;
    }

    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto sizes = [](const std::vector<QImage>& levels) {
        std::vector<QSize> sizes;
        for (const QImage& level : levels) sizes.push_back(level.size());
        return sizes;
    };
    const std::vector<QImage> levels = MipLevels(image);
    // The chain asked for runs from the level of that size down to 1 x 1, with the finer 64 x 32
    // and 32 x 16 left out.
    EXPECT_THAT(sizes(LevelsOf(levels, {{16, 8}, true})),
                testing::ElementsAre(QSize(16, 8), QSize(8, 4), QSize(4, 2), QSize(2, 1), QSize(1, 1)));
    // 32 x 16 is the smallest level that still covers 20 x 10, so the copy is reduced from it and
    // never enlarged from 16 x 8.
    EXPECT_THAT(sizes(LevelsOf(levels, {{20, 10}, false})), testing::ElementsAre(QSize(20, 10)))
        << "one copy, scaled down from the smallest level that covers it";
    EXPECT_EQ(LevelsOf(levels, {{20, 10}, false}).front().pixelColor(3, 3), QColor(Qt::white));
    EXPECT_THAT(sizes(LevelsOf(levels, {{32, 16}, false})), testing::ElementsAre(QSize(32, 16))) << "a level as it is";
    const std::vector<QImage> copy = LevelsOf(image, {{40, 20}, false});
    EXPECT_THAT(sizes(copy), testing::ElementsAre(QSize(40, 20)));
    // The copy of 40 x 20 is too small for the first request. The second would fit inside it but
    // asks for a chain of levels, which a single copy lacks, and the third fails on both counts.
    // The answer is an empty list, not a blurred or partial one.
    for (const Detail& more : {Detail{{48, 24}, false}, Detail{{20, 10}, true}, Detail{{128, 64}, true}}) {
        EXPECT_TRUE(LevelsOf(copy, more).empty()) << "a copy has no finer pixels and no smaller levels to give";
    }
}

TEST(Mipmaps, EachLevelIsTheRoundedMeanOfTheTwoByTwoAbove) {
    // Black and white squares, one see-through quarter, and an odd last column that the next level leaves out.
    QImage image(5, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) image.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
    }
    image.setPixel(2, 0, 0x00000000);
    image.setPixel(3, 0, 0x80FF0000);
    // Pure green in the odd fifth column: 5 x 4 halves to 2 x 2, so none of it may turn up in the
    // levels below.
    image.setPixel(4, 0, 0xFF00FF00);

    const auto levels = MipLevels(image);
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(levels[0].format(), QImage::Format_RGBA8888_Premultiplied);
    for (const auto& [level, size] : {std::pair{1, QSize(2, 2)}, {2, QSize(1, 1)}}) {
        EXPECT_EQ(levels[level].size(), size);
        EXPECT_EQ(levels[level].format(), QImage::Format_RGBA8888_Premultiplied);
    }
    // Red, green, blue and alpha as stored, premultiplied.
    const auto stored = [&](int level, int x, int y) {
        const uchar* pixel = levels[level].constScanLine(y) + 4 * x;
        return std::array<int, 4>{pixel[0], pixel[1], pixel[2], pixel[3]};
    };
    EXPECT_THAT(stored(1, 0, 0), testing::ElementsAre(128, 128, 128, 255));
    EXPECT_THAT(stored(1, 0, 1), testing::ElementsAre(128, 128, 128, 255));
    // Transparent, half-covered red, white and black: (0 + 128 + 255 + 0 + 2) / 4 for red.
    EXPECT_THAT(stored(1, 1, 0), testing::ElementsAre(96, 64, 64, 160));
    // Computed from the rounded values of the level above and not from the original pixels: red is
    // (384 + 96 + 2) / 4 = 120 and alpha (765 + 160 + 2) / 4 = 231.
    EXPECT_THAT(stored(2, 0, 0), testing::ElementsAre((128 * 3 + 96 + 2) / 4, (128 * 3 + 64 + 2) / 4,
                                                      (128 * 3 + 64 + 2) / 4, (255 * 3 + 160 + 2) / 4));

    // An opaque picture stays opaque all the way down.
    QImage opaque(3, 1, QImage::Format_RGB32);
    opaque.fill(Qt::red);
    const auto solid = MipLevels(opaque);
    // A side of one pixel stays at one while the other goes on halving, so 3 x 1 is followed by 1
    // x 1 and then the chain ends.
    ASSERT_EQ(solid.size(), 2);
    EXPECT_FALSE(solid[1].hasAlphaChannel());
    EXPECT_EQ(solid[1].pixelColor(0, 0), QColor(Qt::red));

    // A null image has no levels at all, not a single empty one.
    EXPECT_TRUE(MipLevels(QImage()).empty());
}

TEST_F(PictureTest, VideosAndParticlesRunOnlyWhileShown) {
    const auto page = Show(R"(SceneObject { Video { source: "Video/120000" } Particles { life: 1 } })");
    const auto video = page->FindBelow<Video>();
    const auto particles = page->FindBelow<Particles>();
    Wait(0.5);
    EXPECT_GT(video->CurrentFrame(), 4);
    EXPECT_TRUE(particles->IsPlaying());

    page->SetActive(false);
    // Read after hiding, so a frame shown up to that moment is counted and any later change means
    // that the video went on.
    const int frame = video->CurrentFrame();
    Wait(0.2);
    EXPECT_EQ(video->CurrentFrame(), frame);
    EXPECT_FALSE(particles->IsPlaying());

    page->SetActive(true);
    EXPECT_TRUE(particles->IsPlaying());
    // Longer than the life of 1, so the particles are over by now whether showing them began a new
    // run or went on with the one stopped after 0.5.
    Wait(1.1);
    EXPECT_FALSE(particles->IsPlaying());
}

}  // namespace
