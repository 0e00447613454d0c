#pragma once
// Where voices are mixed: OpenAL Soft on a real output device, OpenAL Soft's loopback device rendered on
// demand (scripted runs: mixing follows virtual time sample for sample), or nowhere (Silent: voices keep
// their positions in software). Voices register with one device, which advances them.
//
// One device is open at a time; it makes its OpenAL context current when it opens.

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
};

class AudioDevice {
public:
    static constexpr int kLoopbackFrequency = 48000;
    static constexpr int kLoopbackChannels = 2;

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
    void ClearOutput() { output_.clear(); }

    // Overall gain of the output, 0..1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    int SourcesInUse() const;
    int MaxSources() const { return maxSources_; }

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
    // Starts scheduled voices due before `to` and advances voices that have no source, over [from, to].
    void AdvanceSoftware(double from, double to);
    void PollVoices();
    bool OpenReal(const std::string& deviceName);
    bool OpenLoopback();

    AudioMode mode_ = AudioMode::Silent;
    int maxSources_ = 64;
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
