/*
 * Checks the platform services on temporary folders: stored preferences and token, server
 * addresses, links, the masking of secrets, and the folder of compiled screens. The fixture points
 * the global services at a fresh folder through Platform::Configure, and a second Configure with
 * the same folder stands for a restart. A test that changes `options` has to call Configure again
 * before the change counts. The tests of compiled screens do without the fixture and hand their
 * folder to Resources directly.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "engine/core/Resources.h"
#include "engine/platform/Logging.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TokenStore.h"

namespace {

class PlatformTest : public testing::Test {
protected:
    void SetUp() override {
        options.dataDir = folder.path();
        Platform::Configure(options);
    }
    // Runs before the fixture's members are destroyed, so both global stores are opened anew while
    // the temporary folder still exists.
    void TearDown() override {
        Preferences::Open({});
        TokenStore::Open({}, false);
    }

    // gtest builds a new fixture for each test, so each starts with an empty folder, which is
    // deleted along with it.
    QTemporaryDir folder;
    PlatformOptions options;
};

TEST_F(PlatformTest, PreferencesAndTheTokenSurviveARestartAndTheTokenIsPrivate) {
    Preferences::SetInt("res", 3);
    Preferences::SetFloat("MusicVolume", -12.5f);
    Preferences::SetString("Username", "Zoë");
    TokenStore::Set("c0ffee");
    // No Save comes before this, so values that were only set must still be there after the
    // restart.
    Platform::Configure(options);

    EXPECT_EQ(Preferences::GetInt("res"), 3);
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), -12.5f);
    EXPECT_EQ(Preferences::GetString("Username"), "Zoë");
    EXPECT_EQ(TokenStore::Get(), "c0ffee");
    // The token has a file of its own, which neither the group nor others may read, and it must
    // not turn up in the preferences as well.
    EXPECT_FALSE(QFile::permissions(folder.filePath("token")) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_FALSE(ReadWholeFile(folder.filePath("preferences.json"))->contains("c0ffee"));

    TokenStore::Set("");
    EXPECT_FALSE(QFile::exists(folder.filePath("token")));
}

TEST_F(PlatformTest, ADamagedPreferenceFileGivesDefaultsAndALogLine) {
    // Static because a Qt message handler is a plain function pointer: the lambda cannot capture,
    // but it can reach a static.
    static QString logged;
    // Cut off in the middle of a key, so the text as a whole is no JSON although "res" can still
    // be made out.
    WriteFileAtomically(folder.filePath("preferences.json"), "{\"res\": 3, \"Mus");
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { logged = line; });
    Platform::Configure(options);
    qInstallMessageHandler(previous);

    // The fallback 9 rather than the 3 in the file shows that nothing is picked out of a damaged
    // text.
    EXPECT_EQ(Preferences::GetInt("res", 9), 9);
    EXPECT_TRUE(logged.contains("damaged"));
    Preferences::SetInt("res", 2);
    // Saving writes preferences.json anew, so the damaged content has to be found under the other
    // name afterwards.
    Preferences::Save();
    EXPECT_EQ(ReadWholeFile(folder.filePath("preferences.json.damaged")), "{\"res\": 3, \"Mus")
        << "a save loses nothing";
}

TEST_F(PlatformTest, TheServerOptionMovesEveryAddressThatFollowsTheMaster) {
    options.server = "https://play.example/";
    Platform::Configure(options);
    // The slash at the end of the option is dropped, which keeps the store address from getting
    // two in a row.
    EXPECT_EQ(Platform::Address().master, "https://play.example");
    EXPECT_EQ(Platform::Address().store, "https://play.example/store/");
}

TEST_F(PlatformTest, OpensOnlyWebLinks) {
    QStringList opened;
    // Takes the place of opening a browser and records what would have been opened.
    options.openLink = [&](const QString& url) { opened << url; };
    Platform::Configure(options);
    // "http:" has a web scheme but no host, and "/bin/sh" has no scheme at all; only the last one
    // gets through.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "http:", "https://a.example/b"}) {
        Platform::OpenLink(url);
    }
    EXPECT_EQ(opened, QStringList{"https://a.example/b"});
}

TEST(MaskSecrets, HidesSecretsAndNothingElse) {
    // Each pair is a text and its masked form. An escaped quote does not end a secret, and one cut
    // off before its closing quote is masked up to the end. "value" is hidden or shown depending
    // on the "settings" beside it. useToken stays although its name ends in Token, and so does
    // @ann, which is no mail address.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"username":"ann","token": "a\"b","os":"x"})", R"({"username":"ann","token": "***","os":"x"})"},
        {R"({"pushToken":"","password":"cut sho)", R"({"pushToken":"","password":"***)"},
        {R"({"settings":"security","value":"Rex","index":1})", R"({"settings":"security","value":"***","index":1})"},
        {R"({"settings":"pushOptin","value":"1"})", R"({"settings":"pushOptin","value":"1"})"},
        {"useToken=False&password=p%26w&token=ab&os=x", "useToken=False&password=***&token=***&os=x"},
        {"write to zoë.b+c@mail.example.org, @ann", "write to ***, @ann"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(MaskSecrets(text), masked);
}

}  // namespace

namespace {

TEST(CompiledScreensTest, AreForgottenWhenAnotherBuildFilledTheirFolder) {
    const QTemporaryDir cache;
    const QString folder = cache.path() + "/qmlcache";
    QDir().mkpath(folder);
    // ASSERT_TRUE returns from this lambda only; the test itself would run on after a failure
    // here.
    const auto write = [&](const QString& name, const QByteArray& content) {
        QFile file(folder + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // The file named "build" tells which build filled the folder. With foreign content in it the
    // compiled screens are deleted and the marker is written for this build, so the second call
    // below finds it matching and deletes nothing.
    write("build", "an older build\n");
    write("Screen.qmlc", "compiled against other types");

    Resources::ForgetCompiledScreensOfOtherBuilds(folder);
    EXPECT_FALSE(QFile::exists(folder + "/Screen.qmlc"));
    EXPECT_TRUE(QFile::exists(folder + "/build"));

    // What this build compiles afterwards is kept.
    write("Screen.qmlc", "compiled by this build");
    Resources::ForgetCompiledScreensOfOtherBuilds(folder);
    EXPECT_TRUE(QFile::exists(folder + "/Screen.qmlc"));
}

// Qt 6.4 never trusts the compiled cache of a file that declares an inline component: its dependencies' checksum
// cannot be taken, so every start compiles such a file again. Each such component lives in a file of its own.
TEST(CompiledScreensTest, AreNotDefeatedByAnInlineComponent) {
    Resources::Open();
    // Matches a line such as "  component Row: Item {" but not "Component {", since the word must
    // be in lower case and be followed by a capitalised name and a colon.
    const QRegularExpression inlineComponent(R"(^\s*component\s+[A-Z]\w*\s*:)", QRegularExpression::MultilineOption);
    QStringList declaring;
    int read = 0;
    for (const QString& folder : {QString(":/qml/Tessaran"), QString(":/templates")}) {
        for (QDirIterator files(folder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            ++read;
            if (QString::fromUtf8(file.readAll()).contains(inlineComponent)) declaring.append(file.fileName());
        }
    }
    // Guards against passing for the wrong reason: with no files found, `declaring` would be empty
    // too.
    EXPECT_GT(read, 100);
    EXPECT_EQ(declaring, QStringList());
}

}  // namespace

namespace {

// A new data folder starts with a unit for every screen, so that its first start compiles no QML.
TEST(CompiledScreensTest, AreLentForEveryScreenOfThePack) {
    Resources::Open();
    const QTemporaryDir cache;
    const QString folder = cache.path() + "/qmlcache";
    // True means the folder was not this build's. The call has to come first: it creates the
    // folder that the file below is written to, and run later it would clear that file away.
    ASSERT_TRUE(Resources::ForgetCompiledScreensOfOtherBuilds(folder));
    {
        QFile kept(folder + "/kept.qmlc");
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("compiled here");
    }
    Resources::LendCompiledScreens(folder);

    QStringList missing;
    int screens = 0;
    for (const QString& root : {QString(":/qml/Tessaran"), QString(":/templates")}) {
        for (QDirIterator files(root, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString path = files.next();
            ++screens;
            // The engine's own name for what it compiles from a resource path.
            const QString name = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex() + ".qmlc";
            if (!QFileInfo::exists(folder + '/' + name)) missing.append(path);
        }
    }
    EXPECT_GT(screens, 100);
    EXPECT_EQ(missing, QStringList());
    QFile kept(folder + "/kept.qmlc");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Lending adds units beside what is already there, and the marker still matches afterwards, so
    // the next start clears nothing.
    EXPECT_EQ(kept.readAll(), "compiled here");
    EXPECT_FALSE(Resources::ForgetCompiledScreensOfOtherBuilds(folder));
}

}  // namespace
