/*
 * Gives each effect a spawned object of its own, whose PlaySound plays the clip and destroys the
 * object when the source falls silent. A clip with a SoundLimit takes a place before anything is
 * spawned, and PlaySound gives it back in Die.
 */
#include "foundation/audio/SoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/storage/Preferences.h"
#include "foundation/shared/Converters.h"

float StoredVolume(const QString& key) {
    constexpr float kSilentLevel = -60, kFullLevel = 10;
    // Maps the span -60 to 10 onto 0 to 1, so a stored level of 10 gives the full source volume.
    return ConvertRange::Convert(Preferences::GetFloat(key), kSilentLevel, kFullLevel, 0, 1);
}

void SoundController::Play(const QString& soundname, const Ref<MixerGroup>& mixer) {
    PlayOptions(soundname, 1, 1, mixer);
}

void SoundController::PlayOptions(const QString& soundname, float fVolume, float fPitch, const Ref<MixerGroup>& mixer) {
    // Limit only asks whether the clip has an entry. It must come first, because PassedLimitCheck
    // also refuses clips without one, and those are meant to play uncapped.
    if (!Reference || (Reference->Limit(soundname) && !Reference->PassedLimitCheck(soundname))) return;
    const auto object = Spawn(Reference->goSound, Scenes::Top());
    Scenes::KeepAcrossLoads(object);
    const auto sound = object->Find<PlaySound>();
    sound->audioMixerGroup = mixer;
    sound->PlayOptions(soundname, fVolume, fPitch);
}

SoundLimit* SoundController::LimitOf(const QString& soundname) const {
    for (const auto& entry : limit) {
        if (entry->name == soundname) return entry;
    }
    return nullptr;
}

bool SoundController::Limit(const QString& soundname) const {
    return LimitOf(soundname);
}

bool SoundController::PassedLimitCheck(const QString& soundname) {
    SoundLimit* entry = LimitOf(soundname);
    // With a limit of 2, two calls raise inscene to 1 and 2, and the third is refused until
    // RemoveFromScene lowers it.
    if (!entry || entry->inscene >= entry->limit) return false;
    ++entry->inscene;
    return true;
}

void SoundController::RemoveFromScene(const QString& soundname) {
    // A sound can outlive the controller that counted it, and must not raise the next one's cap.
    if (SoundLimit* entry = LimitOf(soundname); entry && entry->inscene > 0) --entry->inscene;
}

void PlaySound::PlayOptions(const QString& soundname, float fVolume, float fPitch) {
    sSoundName = soundname;
    AS->clip = "Audio/SFX/" + soundname;
    AS->group = audioMixerGroup;
    // Read once at the start, so a later change of the setting does not reach an effect that is
    // already sounding.
    AS->volume = StoredVolume("EffectsVolume") * fVolume;
    AS->pitch = fPitch;
    AS->Play();
}

void PlaySound::OnFrame() {
    if (!AS->IsPlaying()) Die();
}

void PlaySound::Die() {
    if (SoundController::Reference) SoundController::Reference->RemoveFromScene(sSoundName);
    Object()->Destroy();
}
