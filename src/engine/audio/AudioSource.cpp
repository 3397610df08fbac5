#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/Voice.h"
#include "engine/core/FrameLoop.h"

namespace {
/// After a long frame the device is behind the clock, and may take this long to finish.
constexpr float kOverrunSeconds = 0.5f;
/// A standstill would never end.
constexpr float kLowestPitch = 0.05f;
}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    Stop();
    const auto sound = SoundClip::Find(clip);
    if (!sound) return;
    if (!FrameLoop::IsStepped()) SoundOutput::OpenDevice();
    secondsLeft_ = sound->Seconds();
    voice_ = std::make_unique<Voice>(*sound, loop, Gain(), Pitch());
}

void AudioSource::Stop() {
    voice_.reset();
}

float AudioSource::Gain() const {
    return std::max(volume, 0.f) * (group ? group->Gain() : 1);
}

float AudioSource::Pitch() const {
    return std::max(pitch, kLowestPitch);
}

void AudioSource::OnLateFrame() {
    if (!voice_) return;
    if (!loop) secondsLeft_ -= Clock::FrameTime() * Pitch();
    if (secondsLeft_ <= (voice_->IsSounding() ? -kOverrunSeconds : 0)) return Stop();
    voice_->Feed();
    voice_->Adjust(Gain(), Pitch());
}
