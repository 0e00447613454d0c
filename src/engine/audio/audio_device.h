#pragma once
// Where voices are mixed: OpenAL Soft on a real output device, OpenAL Soft's loopback device rendered on
// demand (scripted runs: mixing follows virtual time sample for sample), or nowhere (Silent: voices keep
// their positions in software). Voices register with one device, which advances them.
//
// One device is open at a time; it makes its OpenAL context current when it opens.
//
// Short clips are copied to the mixer whole, once, and shared by every voice that plays them. Long clips
// (songs, music) are streamed: a voice playing one queues a few pieces of it and refills them as they are
// played, so the samples are not held a second time by the mixer. Both read the same positions.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class AudioVoice;

enum class AudioMode { Real, Loopback, Silent };

struct AudioDeviceSettings {
    AudioMode mode = AudioMode::Real;
    std::string deviceName;   // Real: an OpenAL device name; empty for the system default
    bool keepOutput = false;  // Loopback: keep every rendered frame for Output()
    int maxSources = 64;      // bound of the OpenAL source pool; voices beyond it play unheard
    double streamFrom = 10;   // seconds: clips at least this long are streamed to the mixer in pieces
};

class AudioDevice {
public:
    static constexpr int kLoopbackFrequency = 48000;
    static constexpr int kLoopbackChannels = 2;
    // A streamed clip reaches the mixer in pieces of this many frames, this many queued at a time.
    static constexpr int kStreamPieceFrames = 16384;
    static constexpr int kStreamPieces = 6;

    explicit AudioDevice(AudioDeviceSettings settings = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The device opened last and still alive; voices made without a device use it. Null when none.
    static AudioDevice* Current();

    // The mode in force: a Real or Loopback device that cannot be opened falls back to Silent.
    AudioMode Mode() const { return mode_; }
    // Seconds of audio time since the device opened: rendered frames in Loopback, the sum of Update's
    // deltas in Silent, a steady clock in Real. PlayScheduled is timed on it.
    double DspTime() const;

    // Once a frame. Silent: advances every voice by deltaSeconds (pitch applied, loops wrapped, ends stop).
    // Real: starts scheduled voices and notices voices that ended. Loopback: notices ended voices only;
    // time moves with Render.
    void Update(float deltaSeconds);
    // Loopback only: mixes frameCount frames at kLoopbackFrequency. Scheduled voices start on their exact
    // frame. Kept in Output() (interleaved stereo floats) when keepOutput is set.
    void Render(int frameCount);

    bool keepOutput = false;
    std::span<const float> Output() const { return output_; }

    // Overall gain of the output, 0..1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    int SourcesInUse() const;

private:
    friend class AudioVoice;
    struct Backend;

    bool Mixes() const { return mode_ != AudioMode::Silent; }
    void Register(AudioVoice* voice);
    void Unregister(AudioVoice* voice);
    // An OpenAL source from the pool, or 0 when the pool is exhausted (warned once per device).
    unsigned AcquireSource(const AudioClip& clip);
    void ReleaseSource(unsigned source);
    // The OpenAL buffer holding the clip's samples, uploaded on first use; 0 on failure.
    unsigned BufferFor(const std::shared_ptr<AudioClip>& clip);
    // Whether voices stream the clip instead of sharing one buffer of it.
    bool Streams(const AudioClip& clip) const;
    // A buffer for a piece of a streamed clip, from the device's pool; 0 on failure.
    unsigned TakeStreamBuffer();
    void ReturnStreamBuffer(unsigned buffer);
    // Copies `frames` frames of the clip from `from` into the buffer; false (logged) on failure.
    bool Upload(unsigned buffer, const AudioClip& clip, int64_t from, int64_t frames);
    // Refills the queues of the voices that stream.
    void FeedStreams();
    // Starts scheduled voices due before `to` and advances voices that have no source, over [from, to].
    void AdvanceSoftware(double from, double to);
    void PollVoices();
    bool OpenReal(const std::string& deviceName);
    bool OpenLoopback();

    AudioMode mode_ = AudioMode::Silent;
    int maxSources_ = 64;
    double streamFrom_ = 10;
    float volume_ = 1;
    double silentTime_ = 0;       // seconds, Silent
    int64_t renderedFrames_ = 0;  // Loopback
    double lastRealTime_ = 0;     // seconds, Real: DspTime at the last Update
    bool warnedPoolExhausted_ = false;
    std::vector<AudioVoice*> voices_;
    std::vector<float> output_;
    std::vector<float> scratch_;
    std::unique_ptr<Backend> backend_;
};

}  // namespace engine
