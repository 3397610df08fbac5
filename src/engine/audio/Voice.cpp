#include "engine/audio/Voice.h"

#include "engine/audio/SoundClip.h"
#include "engine/core/Errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace {

constexpr int kCaptureRate = 44100;
/// OpenAL caps a source at 1 unless told otherwise, and mixer groups may amplify.
constexpr float kMaxGain = 4;
/// A clip longer than this, such as music, is read a piece at a time while it plays: a whole piece of music took
/// 10 MB. The pieces queued ahead outlast the longest frame.
constexpr float kStreamedSeconds = 5;
constexpr float kPieceSeconds = 0.5f;
constexpr int kPieces = 4;
constexpr int kBytesPerSample = 2;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
/// Counts the openings, so that a voice never touches an output that came after its own.
int opening = 0;
/// OpenAL's limiter works on every sample for as long as the device is open, sounding or not, and took as much of the
/// processor as all the rest of the mixing. It is left off: the voices share the output's headroom instead
/// (Voice::Balance).
constexpr ALCint kNoLimiter[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE};

void Attach(ALCdevice* opened, const ALCint* attributes) {
    context = opened ? alcCreateContext(opened, attributes) : nullptr;
    device = opened;
    if (context && alcMakeContextCurrent(context)) return;
    LogLine("No sound device: playing silently");
    SoundOutput::Close();
}

/// The loudest sample among `samples`, as a share of full scale.
float PeakOf(const char* samples, qint64 bytes) {
    int loudest = 0;
    for (qint64 at = 0; at + kBytesPerSample <= bytes; at += kBytesPerSample) {
        loudest = std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(samples + at))));
    }
    return float(loudest) / 32768;
}

}  // namespace

void SoundOutput::OpenDevice() {
    static bool tried = false;
    if (std::exchange(tried, true)) return;
    Close();
    qAddPostRoutine(Close);
    const ALCint attributes[] = {kNoLimiter[0], kNoLimiter[1], 0};
    Attach(alcOpenDevice(nullptr), attributes);
}

void SoundOutput::OpenCapture() {
    Close();
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_SHORT_SOFT,
                             ALC_FREQUENCY,
                             kCaptureRate,
                             kNoLimiter[0],
                             kNoLimiter[1],
                             0};
    Attach(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

std::vector<qint16> SoundOutput::Capture(float seconds) {
    const int frames = static_cast<int>(seconds * kCaptureRate);
    std::vector<qint16> samples(static_cast<size_t>(frames) * 2);
    if (device) alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

void SoundOutput::Close() {
    ++opening;
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

struct Voice::Buffer {
    ~Buffer() {
        if (Usable()) alDeleteBuffers(1, &id);
    }
    bool Usable() const { return madeIn == opening; }

    ALuint id = 0;
    float peak = 0;
    int madeIn = opening;
};

/// The file of a long clip, read a piece at a time into buffers that take turns in the source's queue.
struct Voice::Stream {
    Stream(const SoundClip& clip, bool loop)
        : file(clip.file),
          format(clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16),
          rate(clip.sampleRate),
          pieceBytes(qint64(kPieceSeconds * clip.sampleRate) * clip.channels * kBytesPerSample),
          begin(clip.samplesOffset),
          end(clip.samplesOffset + clip.samplesBytes),
          loop(loop) {
        if (!file.open(QIODevice::ReadOnly) || !file.seek(begin)) return;
        pieces.resize(kPieces);
        alGenBuffers(kPieces, pieces.data());
    }
    ~Stream() {
        if (!pieces.empty() && madeIn == opening) alDeleteBuffers(ALsizei(pieces.size()), pieces.data());
    }

    /// Reads the next piece into `piece`; false once a clip that does not loop has run out.
    bool Fill(ALuint piece) {
        peaks.remove(piece);
        if (file.pos() >= end && (!loop || !file.seek(begin))) return false;
        const QByteArray samples = file.read(std::min(pieceBytes, end - file.pos()));
        if (samples.isEmpty()) return false;
        alBufferData(piece, format, samples.constData(), ALsizei(samples.size()), rate);
        peaks[piece] = PeakOf(samples.constData(), samples.size());
        return true;
    }

    /// The loudest of the pieces queued, which are all that can sound before the next are read.
    float Peak() const {
        float loudest = 0;
        for (const float peak : peaks) loudest = std::max(loudest, peak);
        return loudest;
    }

    QFile file;
    const ALenum format;
    const int rate;
    const qint64 pieceBytes, begin, end;
    const bool loop;
    std::vector<ALuint> pieces;
    QHash<ALuint, float> peaks;
    const int madeIn = opening;
};

/// Copies of one clip share their samples, which leave memory with the last of them.
std::shared_ptr<Voice::Buffer> Voice::Upload(const SoundClip& clip) {
    static QHash<QString, std::weak_ptr<Buffer>> uploaded;
    if (auto shared = uploaded[clip.file].lock(); shared && shared->Usable()) return shared;

    auto fresh = std::make_shared<Buffer>();
    const QByteArray samples = clip.ReadSamples();
    fresh->peak = PeakOf(samples.constData(), samples.size());
    alGenBuffers(1, &fresh->id);
    alBufferData(fresh->id, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.constData(),
                 static_cast<ALsizei>(samples.size()), clip.sampleRate);
    uploaded[clip.file] = fresh;
    return fresh;
}

Voice::Voice(const SoundClip& clip, bool loop, float gain, float pitch) : madeIn_(opening) {
    if (!context) return;
    if (clip.Seconds() > kStreamedSeconds) {
        stream_ = std::make_unique<Stream>(clip, loop);
    } else {
        buffer_ = Upload(clip);
    }
    alGenSources(1, &source_);
    if (!source_) return;  // The device is at its limit of simultaneous sounds.
    if (stream_) {
        for (ALuint piece : stream_->pieces) {
            if (stream_->Fill(piece)) alSourceQueueBuffers(source_, 1, &piece);
        }
    } else {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_->id));
        alSourcei(source_, AL_LOOPING, loop);
    }
    alSourcef(source_, AL_MAX_GAIN, kMaxGain);
    // Each channel of a stereo clip goes to its own side as it stands, so that no sample adds to both.
    if (clip.channels == 2) alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    Sounding().push_back(this);
    Adjust(gain, pitch);
    alSourcePlay(source_);
}

Voice::~Voice() {
    std::erase(Sounding(), this);
    // Before the stream's buffers, which OpenAL keeps while a source holds them.
    if (source_ && IsLive()) {
        alDeleteSources(1, &source_);
        Balance();
    }
}

std::vector<Voice*>& Voice::Sounding() {
    static std::vector<Voice*> voices;
    return voices;
}

float Voice::Peak() const {
    return stream_ ? stream_->Peak() : buffer_ ? buffer_->peak : 0;
}

void Voice::Balance() {
    // Together the voices can at most reach the sum of their loudest samples, each at its gain: the whole output is
    // turned down by as much as that sum passes full scale, before the voice that would pass it sounds.
    float reach = 0;
    for (const Voice* voice : Sounding()) {
        if (voice->IsLive()) reach += voice->Peak() * voice->gain_;
    }
    const float master = reach > 1 ? 1 / reach : 1;
    static float given = 1;
    static int givenIn = 0;
    if (master == given && givenIn == opening) return;
    given = master;
    givenIn = opening;
    alListenerf(AL_GAIN, master);
}

void Voice::Adjust(float gain, float pitch) {
    // A changed property has the mixer work out the source's levels again at its next pass, and this comes every frame.
    if (!source_ || !IsLive() || (gain == gain_ && pitch == pitch_)) return;
    const bool gainChanged = gain != gain_;
    gain_ = gain;
    pitch_ = pitch;
    alSourcef(source_, AL_GAIN, gain);
    alSourcef(source_, AL_PITCH, pitch);
    if (gainChanged) Balance();
}

void Voice::Feed() {
    if (!stream_ || !source_ || !IsLive()) return;
    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    const bool read = played > 0;
    for (; played > 0; --played) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(source_, 1, &piece);
        if (stream_->Fill(piece)) alSourceQueueBuffers(source_, 1, &piece);
    }
    if (read) Balance();
    // A frame long enough to play the whole queue stopped the source: it goes on from where it was.
    ALint state = AL_STOPPED, queued = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(source_);
}

bool Voice::IsSounding() const {
    ALint state = AL_STOPPED;
    if (source_ && IsLive()) alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool Voice::IsLive() const {
    return madeIn_ == opening;
}
