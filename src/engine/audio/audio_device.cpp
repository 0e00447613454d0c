/*
 * Runs a set of voices against an OpenAL device, an OpenAL loopback that renders on request, or no
 * output at all. The constructor tries the requested mode and falls back to Silent, where backend_
 * stays null and requests for sources or buffers give 0. Update drives the voices once per call;
 * in Loopback mode time moves in Render instead, which mixes in chunks cut at scheduled starts.
 * Voices without a source are advanced by arithmetic, so they keep time unheard. Sources and
 * stream buffers are pooled, whole-clip buffers are cached per clip, and Backend deletes them at
 * the end.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Not owned. The newest device takes this place, and a destructor clears it only if it still
// points to that device.
AudioDevice* currentDevice = nullptr;

const char* ModeName(AudioMode mode) {
    switch (mode) {
        case AudioMode::Real:
            return "real";
        case AudioMode::Loopback:
            return "loopback";
        case AudioMode::Silent:
            return "silent";
    }
    return "?";
}

// The first loopback frame at or after a time in seconds (the epsilon absorbs rounding of times that
// were computed from frame counts).
int64_t LoopbackFrameAt(double seconds) {
    // A time computed from frame 7 may come back as 7.0000000001 frames; a plain ceil would give
    // 8, the small subtraction keeps it at 7.
    return static_cast<int64_t>(std::ceil(seconds * AudioDevice::kLoopbackFrequency - 1e-6));
}

}  // namespace

// Owns the OpenAL handles of a Real or Loopback device. The destructor copes with null members, so
// a half-opened backend can simply be dropped.
struct AudioDevice::Backend {
    struct Buffer {
        // Weak, so that the cache alone does not keep a clip's samples in memory.
        std::weak_ptr<AudioClip> clip;
        ALuint name = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set by OpenLoopback only; Render relies on it.
    LPALCRENDERSAMPLESSOFT render = nullptr;
    bool floatBuffers = false;
    std::vector<ALuint> sources;  // every source made, in use or free
    std::vector<ALuint> freeSources;
    std::vector<ALuint> streamBuffers;  // every buffer made for pieces of streamed clips
    std::vector<ALuint> freeStreamBuffers;
    // Keyed by address; the weak pointer tells a live clip from a dead one whose address was reused.
    std::unordered_map<const AudioClip*, Buffer> buffers;
    // The zero point of DspTime in Real mode.
    std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();

    // The order matters: OpenAL refuses to delete a buffer that a source still uses, so the
    // sources go first. The context must not be current when it is destroyed, and the device is
    // closed after its context.
    ~Backend() {
        if (context) {
            for (ALuint source : sources) alSourceStop(source);
            if (!sources.empty()) alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
            for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
            if (!streamBuffers.empty())
                alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // Deletes the buffers of clips nobody holds any more (a voice holds its clip while a source plays it).
    void PurgeBuffers() {
        for (auto it = buffers.begin(); it != buffers.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.name);
                it = buffers.erase(it);
            } else {
                ++it;
            }
        }
    }
};

// A negative source limit becomes 0, which leaves each voice without a source. Failure to open is
// a warning, not an error: mode_ then reads Silent, so later code tests what was opened, not what
// was asked for.
AudioDevice::AudioDevice(AudioDeviceSettings settings)
    : keepOutput(settings.keepOutput),
      maxSources_(std::max(settings.maxSources, 0)),
      streamFrom_(settings.streamFrom) {
    if (currentDevice) Log::Warning("A second audio device opens while another is still open");
    bool opened = false;
    if (settings.mode == AudioMode::Real) opened = OpenReal(settings.deviceName);
    if (settings.mode == AudioMode::Loopback) opened = OpenLoopback();
    mode_ = opened ? settings.mode : AudioMode::Silent;
    if (settings.mode != AudioMode::Silent && !opened) {
        const std::string name = settings.deviceName.empty() ? std::string("default") : settings.deviceName;
        Log::Warning("No {} audio device could be opened ({}); the game runs silent", ModeName(settings.mode),
                     settings.mode == AudioMode::Real ? name : std::string("loopback"));
    }
    currentDevice = this;
}

// Voices are detached while the backend still exists, so a source given back at this point still
// has its context. Detach runs inside a range loop over voices_ and so must not call Unregister,
// which would erase from the list being walked.
AudioDevice::~AudioDevice() {
    for (AudioVoice* voice : voices_) voice->Detach();
    voices_.clear();
    backend_.reset();
    if (currentDevice == this) currentDevice = nullptr;
}

AudioDevice* AudioDevice::Current() {
    return currentDevice;
}

// The backend stays local until everything has worked; an early return destroys it and closes what
// was opened. An empty name becomes null, which asks OpenAL for its default device.
bool AudioDevice::OpenReal(const std::string& deviceName) {
    auto backend = std::make_unique<Backend>();
    backend->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!backend->device) return false;
    backend->context = alcCreateContext(backend->device, nullptr);
    if (!backend->context || !alcMakeContextCurrent(backend->context)) return false;
    backend_ = std::move(backend);
    // alIsExtensionPresent asks the current context, so this has to follow alcMakeContextCurrent.
    backend_->floatBuffers = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
    return true;
}

bool AudioDevice::OpenLoopback() {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return false;
    // Extension functions are looked up at run time; the null device is enough because no loopback
    // device exists yet.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !render) return false;
    auto backend = std::make_unique<Backend>();
    backend->device = open(nullptr);
    if (!backend->device) return false;
    if (!supported(backend->device, kLoopbackFrequency, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) return false;
    // Pairs of key and value, closed by a single 0. They must agree with the format checked above
    // and with the float target in Render. HRTF is turned off so that the stereo mix is not
    // filtered for headphones.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackFrequency,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    backend->context = alcCreateContext(backend->device, attributes);
    if (!backend->context || !alcMakeContextCurrent(backend->context)) return false;
    backend->render = render;
    backend_ = std::move(backend);
    backend_->floatBuffers = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
    return true;
}

// Each mode has its own clock: Loopback counts rendered frames, Silent sums the deltas given to
// Update, and Real reads the steady clock since opening. Real implies a backend, as the
// constructor sets that mode only after OpenReal succeeds.
double AudioDevice::DspTime() const {
    switch (mode_) {
        case AudioMode::Loopback:
            return static_cast<double>(renderedFrames_) / kLoopbackFrequency;
        case AudioMode::Silent:
            return silentTime_;
        case AudioMode::Real:
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - backend_->opened).count();
    }
    return 0;
}

void AudioDevice::Update(float deltaSeconds) {
    if (mode_ == AudioMode::Silent) {
        const double from = silentTime_;
        // A negative delta counts as 0, so the silent clock never runs backwards.
        silentTime_ += std::max(deltaSeconds, 0.f);
        AdvanceSoftware(from, silentTime_);
    } else if (mode_ == AudioMode::Real) {
        const double now = DspTime();
        AdvanceSoftware(lastRealTime_, now);
        lastRealTime_ = now;
    }
    FeedStreams();
    PollVoices();
    // Purging comes last, so a clip released while the voices are polled loses its buffer in the
    // same pass.
    if (backend_) backend_->PurgeBuffers();
}

void AudioDevice::Render(int frameCount) {
    if (mode_ != AudioMode::Loopback || frameCount <= 0) return;
    int64_t remaining = frameCount;
    while (remaining > 0) {
        // Voices due on this frame start before it is mixed; the chunk ends where the next one is due.
        int64_t nextStart = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < voices_.size(); ++i) {
            AudioVoice& voice = *voices_[i];
            if (voice.state_ != AudioVoice::State::Scheduled) continue;
            const int64_t frame = LoopbackFrameAt(voice.scheduledAt_);
            // A voice due at frame 900 when 1000 are already rendered is told it starts 100 frames
            // late; one due exactly now gets 0.
            if (frame <= renderedFrames_)
                voice.StartScheduled(static_cast<double>(renderedFrames_ - frame) / kLoopbackFrequency);
            else
                nextStart = std::min(nextStart, frame);
        }
        // Runs after the starts above, so that voices begun on this frame are fed before the chunk
        // is mixed.
        FeedStreams();
        // A chunk never plays more than the queued pieces of a streamed clip hold.
        const int64_t chunk = std::min({remaining, nextStart - renderedFrames_, int64_t{kStreamPieceFrames}});
        float* target = nullptr;
        const auto values = static_cast<size_t>(chunk * kLoopbackChannels);
        // Kept output grows by one chunk at a time, while scratch is overwritten. The pointer is
        // taken after the resize because growing may move the storage.
        if (keepOutput) {
            output_.resize(output_.size() + values);
            target = output_.data() + output_.size() - values;
        } else {
            scratch_.resize(values);
            target = scratch_.data();
        }
        backend_->render(backend_->device, target, static_cast<ALCsizei>(chunk));
        const double seconds = static_cast<double>(chunk) / kLoopbackFrequency;
        for (size_t i = 0; i < voices_.size(); ++i)
            if (voices_[i]->state_ == AudioVoice::State::Playing && !voices_[i]->source_)
                voices_[i]->AdvanceSoftware(seconds);
        // Moved only after mixing, so DspTime gives the chunk's first frame while voices start and
        // are fed.
        renderedFrames_ += chunk;
        remaining -= chunk;
    }
    PollVoices();
    backend_->PurgeBuffers();
}

// Going from 1.0 to 1.1 s, a voice scheduled at 1.04 starts 0.06 s late, and a playing voice
// without a source moves on by 0.1 s. The else matters: a voice started here already has its
// lateness and must not advance again in the same step.
void AudioDevice::AdvanceSoftware(double from, double to) {
    for (size_t i = 0; i < voices_.size(); ++i) {
        AudioVoice& voice = *voices_[i];
        if (voice.state_ == AudioVoice::State::Scheduled && voice.scheduledAt_ <= to)
            voice.StartScheduled(to - voice.scheduledAt_);
        else if (voice.state_ == AudioVoice::State::Playing && !voice.source_)
            voice.AdvanceSoftware(to - from);
    }
}

void AudioDevice::FeedStreams() {
    // An index checked against the size each time stays valid if a call makes the list grow and
    // move, where an iterator would not.
    for (size_t i = 0; i < voices_.size(); ++i) voices_[i]->Feed();
}

void AudioDevice::PollVoices() {
    for (size_t i = 0; i < voices_.size(); ++i) voices_[i]->Sync();
}

void AudioDevice::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    // Listener gain scales the whole mix, so sources need no change.
    if (backend_) alListenerf(AL_GAIN, volume_);
}

int AudioDevice::SourcesInUse() const {
    if (!backend_) return 0;
    return static_cast<int>(backend_->sources.size() - backend_->freeSources.size());
}

// The list holds plain pointers and owns nothing: a voice must be unregistered before it is
// destroyed.
void AudioDevice::Register(AudioVoice* voice) {
    voices_.push_back(voice);
}

void AudioDevice::Unregister(AudioVoice* voice) {
    std::erase(voices_, voice);
}

// Returns 0 when the voice has to play unheard. A free source is reused before a new one is made.
// ReleaseSource clears only its buffer, so other settings of the last voice, such as gain or
// pitch, carry over until they are set again.
unsigned AudioDevice::AcquireSource(const AudioClip& clip) {
    if (!backend_) return 0;
    auto& pool = backend_->freeSources;
    if (!pool.empty()) {
        const ALuint source = pool.back();
        pool.pop_back();
        return source;
    }
    ALuint source = 0;
    if (static_cast<int>(backend_->sources.size()) < maxSources_) {
        // alGetError returns and clears a stored error; without this call an older one would be
        // blamed on alGenSources.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) source = 0;
    }
    if (!source) {
        if (!warnedPoolExhausted_)
            Log::Warning("Audio source pool exhausted ({} in use); clip {} and further voices play unheard",
                         SourcesInUse(), clip.name);
        // One warning per device, however many voices go unheard.
        warnedPoolExhausted_ = true;
        return 0;
    }
    // Voices are not placed in space: every source sits on the listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    backend_->sources.push_back(source);
    return source;
}

void AudioDevice::ReleaseSource(unsigned source) {
    if (!backend_ || !source) return;
    // Stopping comes first because OpenAL rejects a buffer change on a playing source. Setting
    // buffer 0 also drops any queued stream pieces, which frees those buffers for reuse.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    backend_->freeSources.push_back(source);
}

// Gives the buffer holding the whole clip, uploaded on first use and shared by later voices; 0 on
// failure, which is not cached, so the next call tries again.
unsigned AudioDevice::BufferFor(const std::shared_ptr<AudioClip>& clip) {
    if (!backend_ || !clip) return 0;
    auto& buffers = backend_->buffers;
    if (auto it = buffers.find(clip.get()); it != buffers.end()) {
        // If a new clip sits at a dead clip's address, lock gives null, the comparison fails, and
        // the stale buffer is deleted and replaced.
        if (it->second.clip.lock() == clip) return it->second.name;
        alDeleteBuffers(1, &it->second.name);
        buffers.erase(it);
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR || !Upload(buffer, *clip, 0, clip->samples)) {
        if (buffer) alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers[clip.get()] = Backend::Buffer{clip, buffer};
    return buffer;
}

bool AudioDevice::Streams(const AudioClip& clip) const {
    // Without a backend nothing streams. A clip exactly as long as the threshold does.
    return backend_ && clip.length >= streamFrom_;
}

unsigned AudioDevice::TakeStreamBuffer() {
    if (!backend_) return 0;
    auto& pool = backend_->freeStreamBuffers;
    if (!pool.empty()) {
        const ALuint buffer = pool.back();
        pool.pop_back();
        return buffer;
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Recorded here once for the final delete; the free list only tells which of these are idle.
    backend_->streamBuffers.push_back(buffer);
    return buffer;
}

// The buffer must be off its source's queue by now, since OpenAL will not refill one that is still
// attached.
void AudioDevice::ReturnStreamBuffer(unsigned buffer) {
    if (backend_ && buffer) backend_->freeStreamBuffers.push_back(buffer);
}

// Copies a range of frames into an OpenAL buffer. The range must lie inside the clip, as subspan
// does no checking. From frame 1000 of a stereo clip, the first value is 2000.
bool AudioDevice::Upload(unsigned buffer, const AudioClip& clip, int64_t from, int64_t frames) {
    const bool stereo = clip.channels == 2;
    const auto first = static_cast<size_t>(from * clip.channels);
    const auto count = static_cast<size_t>(frames * clip.channels);
    ALenum format = stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const void* data = nullptr;
    size_t bytes = 0;
    // Declared outside the branches because data may point into it until alBufferData has made its
    // copy.
    std::vector<int16_t> converted;
    if (clip.Format() == SampleFormat::Int16) {
        const auto samples = clip.Int16Data().subspan(first, count);
        data = samples.data();
        bytes = samples.size_bytes();
    } else if (backend_->floatBuffers) {
        format = stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
        const auto samples = clip.FloatData().subspan(first, count);
        data = samples.data();
        bytes = samples.size_bytes();
    } else {
        // Without float support, samples become 16-bit: 0.5 gives 16384 and -1 gives -32767.
        // Clamping first keeps louder values from overflowing the cast.
        for (float sample : clip.FloatData().subspan(first, count))
            converted.push_back(static_cast<int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767.f)));
        data = converted.data();
        bytes = converted.size() * sizeof(int16_t);
    }
    // alBufferData takes the size as a signed 32-bit ALsizei, so a larger count would not survive
    // the cast. For 16-bit stereo, at 4 bytes a frame, the limit is 536870911 frames.
    if (bytes > static_cast<size_t>(std::numeric_limits<ALsizei>::max())) {
        Log::Error("Audio clip {} is too long to be mixed", clip.name);
        return false;
    }
    alGetError();
    alBufferData(buffer, format, data, static_cast<ALsizei>(bytes), clip.frequency);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        Log::Error("Audio clip {} could not be uploaded to the mixer (OpenAL error {:#x})", clip.name, error);
        return false;
    }
    return true;
}

}  // namespace engine
