/*
 * Checks how long sounds last, how loud they are and when music changes, without needing an audio
 * device. The tests play through SoundController and MusicController, then either count the live
 * PlaySound components or read the mixed samples from SoundOutput's capture. Loudness depends on
 * both the stored volume preferences and the mixer's parameters, which the tests set themselves.
 * Clip files are read as well, both whole and cut short.
 */
#include <QFile>
#include <QtEndian>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/Voice.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Preferences.h"
#include "foundation/audio/MusicController.h"
#include "foundation/audio/SoundController.h"
#include "support/ClientTest.h"

namespace {

class Audio : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        desk = Show("AudioDesk {}");
    }
    void TearDown() override {
        // The output is closed before the base class clears up, so a capture opened by one test
        // doesn't reach into the next.
        SoundOutput::Close();
        ClientTest::TearDown();
    }
    static int Sounding() { return Component::FindEvery<PlaySound>().size(); }
    /// The loudest sample that one click sends to the output.
    int PeakOfAClick() {
        // Opens a capture for each click; results are meant to be compared with one another as
        // ratios.
        SoundOutput::OpenCapture();
        SoundController::Play("buttonClick", Mixers::ui());
        return std::ranges::max(SoundOutput::Capture(0.2f));
    }

    Ref<SceneObject> desk;
};

TEST_F(Audio, SoundsEndOnTimeWithoutADeviceAndFreeTheirPlaces) {
    const float seconds = SoundClip::Find("Audio/SFX/wound")->Seconds();
    for (int i = 0; i < 4; ++i) SoundController::Play("wound", Mixers::cardFX());
    // Four were asked for, but this clip is capped at two at a time.
    EXPECT_EQ(Sounding(), 2);
    Wait(seconds - 0.05f);
    EXPECT_EQ(Sounding(), 2);
    // Now 0.07 s past the clip's end, so both must have ended and given up their places.
    Wait(0.12f);
    EXPECT_EQ(Sounding(), 0);

    // The argument of 2 makes the sound run twice as fast, hence the wait for half its length. The
    // unknown name after it adds no sound.
    SoundController::PlayOptions("wound", 1, 2, Mixers::cardFX());
    SoundController::Play("no such clip", Mixers::cardFX());
    Step();
    EXPECT_EQ(Sounding(), 1);
    Wait(seconds / 2 + 0.05f);
    EXPECT_EQ(Sounding(), 0);

    for (int i = 0; i < 5; ++i) SoundController::Play("feast", Mixers::cardFX());
    desk->DestroyNow();
    Step();
    EXPECT_EQ(Sounding(), 5) << "an uncapped clip, which outlives its scene";
}

TEST_F(Audio, TheStoredLevelAndTheMixerBothReachTheOutput) {
    Preferences::SetFloat("EffectsVolume", 10);
    const float full = PeakOfAClick();
    ASSERT_GT(full, 500);
    Preferences::SetFloat("EffectsVolume", -25);
    // Stored levels run from -60 to 10, and (-25 + 60) / 70 = 0.5 of full loudness.
    EXPECT_NEAR(PeakOfAClick() / full, 0.5, 0.02);
    // The mixer counts in decibels: -20 is a factor of 0.1, which with the stored half gives 0.05.
    Mixers::Reference->mixer->SetParameter("sfxVol", -20);
    EXPECT_NEAR(PeakOfAClick() / full, 0.05, 0.01);
    Preferences::SetFloat("EffectsVolume", -60);
    EXPECT_LE(PeakOfAClick(), 2);
}

TEST_F(Audio, SoundsTogetherStayWithinFullScaleAndALoneOneKeepsItsLevel) {
    const auto loudest = [](const std::vector<qint16>& samples) {
        int peak = 0;
        // Widened to int first, as the magnitude of -32768 doesn't fit in a qint16.
        for (const qint16 sample : samples) peak = std::max(peak, std::abs(int(sample)));
        return peak;
    };
    SoundOutput::OpenCapture();
    Preferences::SetFloat("EffectsVolume", 10);
    const QByteArray click = SoundClip::Find("Audio/SFX/buttonClick")->ReadSamples();
    // Two bytes make one sample, stored in little-endian order whatever the machine's own.
    std::vector<qint16> clickSamples(click.size() / 2);
    qFromLittleEndian<qint16>(click.constData(), qsizetype(clickSamples.size()), clickSamples.data());
    SoundController::Play("buttonClick", Mixers::ui());
    const float expected = loudest(clickSamples) * Mixers::ui()->Gain();
    // The click must stay below full scale by itself, or the comparison would measure the limit
    // and not the level.
    ASSERT_LT(expected, 32000);
    EXPECT_NEAR(loudest(SoundOutput::Capture(0.3f)), expected, 0.02 * expected) << "a lone click, at its own level";

    Preferences::SetFloat("MusicVolume", 10);
    MusicController::Reference->MenuMusic();
    // 12 decibels are about a fourfold gain, which pushes twelve sounds and the music towards the
    // limit.
    Mixers::Reference->mixer->SetParameter("sfxVol", 12);
    for (const QString& path : Resources::PathsIn("Audio/SFX", ResourceKind::Sound).mid(0, 12)) {
        SoundController::Play(path.section('/', -1), Mixers::cardFX());
    }
    const int together = loudest(SoundOutput::Capture(0.5f));
    EXPECT_LT(together, 32767) << "nothing clips";
    EXPECT_GT(together, 4000) << "still heard";
}

TEST_F(Audio, MusicLoopsFollowsItsSliderAndFadesBetweenMixings) {
    const auto music = MusicController::Reference;
    const float normal = Mixers::gameMusic()->Gain();
    music->MenuMusic();
    music->YourTurnMusic(true);
    // A level of 0 lies 60 steps up a range of 70, from -60 to 10.
    EXPECT_NEAR(music->AS->volume, 60 / 70.f, 1e-5);
    Preferences::SetFloat("MusicVolume", 10);
    // Longer frames make the long wait cheaper: 100 s take 400 of them. The music must still play
    // after that time.
    frameSeconds = 0.25f;
    Wait(100);
    EXPECT_TRUE(music->AS->IsPlaying());
    EXPECT_EQ(music->AS->volume, 1);
    EXPECT_GT(Mixers::gameMusic()->Gain(), normal);
    music->YourTurnMusic(false);
    Step();
    EXPECT_FLOAT_EQ(Mixers::gameMusic()->Gain(), normal);

    Scenes::onActiveChanged.Invoke("Menu");
    EXPECT_FALSE(music->AS->IsPlaying());
    EXPECT_TRUE(music->AS_Menu->IsPlaying());
}

TEST_F(Audio, MusicIsReadWhileItPlaysAndGoesOnPastWhatWasReadAtFirst) {
    SoundOutput::OpenCapture();
    Preferences::SetFloat("MusicVolume", 10);
    MusicController::Reference->MenuMusic();
    Wait(1);
    // Far more than is read ahead when it starts, a frame at a time.
    for (int frame = 0; frame < 20; ++frame) {
        // A frame runs before each capture, and twenty captures of 0.3 s cover 6 s of music.
        Step();
        EXPECT_GT(std::ranges::max(SoundOutput::Capture(0.3f)), 100) << "after " << frame * 0.3f << " s";
    }
}

TEST_F(Audio, EveryPackagedClipIsPlayableAndADamagedOneIsRefusedOrCutShort) {
    const QStringList paths =
        Resources::PathsIn("Audio/SFX", ResourceKind::Sound) + Resources::PathsIn("Audio/Music", ResourceKind::Sound);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_GT(paths.size(), 80);
    for (const QString& path : paths) EXPECT_TRUE(SoundClip::Find(path)) << path;
    // A cap is matched by name, so one that names no clip would limit nothing.
    for (const auto& cap : SoundController::Reference->limit) {
        EXPECT_TRUE(SoundClip::Find("Audio/SFX/" + cap->name)) << cap->name;
    }

    const QString copy = dataDir.filePath("cut.wav");
    QFile::copy(SoundClip::Find("Audio/SFX/wound")->file, copy);
    // A header of 44 bytes and 10 bytes of sound: the count drops to 8, leaving out the incomplete
    // end. At 30 bytes the header itself is cut, and no clip results.
    QFile::resize(copy, 44 + 10);
    EXPECT_EQ(SoundClip::FromFile(copy)->samplesBytes, 8);
    QFile::resize(copy, 30);
    EXPECT_FALSE(SoundClip::FromFile(copy));
}

}  // namespace
