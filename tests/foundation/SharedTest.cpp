/*
 * Checks the shared helpers: device detection, item folders, the storable dictionary, preference
 * switches and value converters. The plain tests call functions directly with tables of edge
 * cases. The fixture tests show components in a scene and read what their events noted on the
 * Probe, where the order of the words is the order of the events.
 */
#include "engine/core/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Dropdown.h"
#include "foundation/ProbeTest.h"
#include "foundation/shared/Converters.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/PlayerPrefCheck.h"
#include "foundation/shared/SOData.h"
#include "foundation/shared/SerializableDictionary.h"
#include "foundation/shared/Strings.h"
#include "foundation/shared/Variables.h"

namespace {

using Shared = ProbeTest;

// An upper bound belongs to the range below it: 2 still gives 1, while 2.01 gives 5. The classes
// do not rise with the ratio, so they cannot be compared by size. NaN fails any comparison and
// ends at -1.
TEST(AspectClass, HasHalfOpenBounds) {
    const std::pair<float, int> cases[] = {{0.5625f, -1}, {0.9f, 0}, {4 / 3.f, 0}, {1.4f, 3}, {1.6f, 2},
                                           {1.68f, 1},    {2, 1},    {2.01f, 5},   {2.1f, 4}, {NAN, -1}};
    for (const auto& [ratio, expected] : cases) EXPECT_EQ(DeviceInfo::RatioCheckTest(ratio), expected) << ratio;
}

TEST(ItemFolder, GoesByTheLengthAndStartOfTheId) {
    const std::pair<QString, QString> cases[] = {{"10001", "CardBacks"}, {"120001", "AttackFX"}, {"110001", "none"},
                                                 {"40001", "none"},      {"7001", "none"},       {"80002", "Avatars"}};
    // An empty optional is turned into "none", so "none" in the table means that the id has no
    // folder.
    for (const auto& [id, folder] : cases) EXPECT_EQ(Strings::GetFolderOfItemId(id).value_or("none"), folder) << id;
}

TEST(StoredDictionary, RefusesListsOfUnequalLength) {
    SerializableDictionary<QString, int> stored, loaded;
    stored["a"] = 1;
    stored.BeforeStoring();
    loaded.keys = stored.keys;
    // One key without a value is refused. The same object loads properly once the lists match
    // again.
    EXPECT_THROW(loaded.AfterLoading(), StepError);
    loaded.values = stored.values;
    loaded.AfterLoading();
    EXPECT_EQ(loaded.value("a"), 1);
}

TEST_F(Shared, APhoneIsRecognisedAndAskedForStorage) {
    // The client is stopped while the platform changes, so that it starts up as an Android
    // handheld.
    Stop();
    platform.operatingSystem = "Android OS 13";
    platform.deviceKind = DeviceKind::Handheld;
    Start();
    ShowProbed("DeviceInfo { dropdown: choice } Dropdown { id: choice }");

    EXPECT_EQ(DeviceInfo::Reference->platform, PlatformType::android);
    EXPECT_EQ(DeviceInfo::GetOS(), "android");
    EXPECT_EQ(DeviceInfo::RatioCheck(), 1);
    EXPECT_TRUE(Platform::HasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
    // The display's own size is the last choice in the list; 1920 by 1080 would read "1920x:
    // 1080".
    const QSize display = Screen::DisplaySize();
    EXPECT_EQ(root->FindBelow<Dropdown>()->Options().last(),
              QString("%1x: %2").arg(display.width()).arg(display.height()));
}

TEST_F(Shared, PreferenceSwitchesTreatOtherNumbersDifferently) {
    ShowProbed("PlayerPrefCheck { playerPref: 'key'; @onTrue @onFalse @=onToggle }");
    const auto check = PlayerPrefCheck::Reference;
    check->CheckPlayerPref();
    check->TogglePlayerPref();
    EXPECT_TRUE(check->CheckPlayerPref("key"));
    // A stored 2 separates the two checks: the one without an argument raises onTrue, the one
    // given a key returns false. Toggling without a key then announces false but leaves the 2 in
    // place, while toggling by key stores 0.
    Preferences::SetInt("key", 2);
    check->CheckPlayerPref();
    check->TogglePlayerPref();
    EXPECT_EQ(Notes(), "onFalse true onTrue false");
    EXPECT_EQ(Preferences::GetInt("key"), 2);
    EXPECT_FALSE(check->CheckPlayerPref("key"));
    check->Toggle("key");
    EXPECT_EQ(Preferences::GetInt("key"), 0);
}

TEST_F(Shared, ValuesArePassedOnOnlyWhenTheyAreValidOrNew) {
    ShowProbed(R"(ConvertStringToInt { @=onConvertedStringToInt } ConvertStringToBool { @=onConvertedStringToBool }
                  SOData { id: shared; @=onDataChanged }
                  GetVariable { variableSource: shared; variableName: 'myData'; @=onGetInt @onGetString })");
    // Blanks around a number are accepted. A fraction, an empty text and a number too large for an
    // int raise no event.
    for (const char* text : {" -12 ", "1.5", "", "99999999999"}) The<ConvertStringToInt>()->ConvertToInt(text);
    for (const char* text : {"True", "tRuE"}) The<ConvertStringToBool>()->ConvertToBool(text);
    // Neither the 0 nor the repeated 3 counts as new, so one event follows. The other 3 in the
    // notes comes from onGetInt; onGetString stays silent for a number.
    for (const int value : {0, 3, 3}) root->findChild<SOData*>()->ChangeData(value);
    The<GetVariable>()->GrabVariable();
    EXPECT_EQ(Notes(), "-12 true false 3 3");
}

}  // namespace
