/*
 * Turns arranged notes into interleaved stereo samples and brings them to a common level. Render
 * works through the instruments one at a time: their notes are summed on a mono bus, which is then
 * filtered, panned and echoed into the shared output. Pitched notes run oscillators under an
 * envelope, while kit notes use fixed drum recipes. The noise depends only on the seed and on the
 * positions of instrument and note, so equal input gives equal sound. Normalise is a separate step
 * for the finished buffer.
 */
#include "bake/music/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::music {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kControlRate = 32;  // samples between pitch updates

// A small, fast generator; each drum hit and noise voice gets its own seed.
struct Noise {
    std::uint64_t state;
    // The generator only shifts and xors its state, so a zero state would stay zero for good; that
    // one value is replaced by 1.
    explicit Noise(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
        if (state == 0) state = 1;
    }
    float Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        const std::uint64_t x = state * 0x2545F4914F6CDD1Dull;
        // The top 53 bits fill a double exactly; dividing by 2^52 and taking off 1 spreads them
        // from -1 to 1.
        return static_cast<float>(static_cast<double>(x >> 11) * (2.0 / 9007199254740992.0) - 1.0);
    }
};

// The correction that removes the step aliasing of a naive discontinuity (polynomial band-limited step).
inline double PolyBlep(double t, double dt) {
    // Here t is the phase since the jump and dt the phase step of one sample, so only the samples
    // next to a jump change. At t = 0 the result is -1, which pulls a fresh +1 down to 0, halfway
    // up the step. The two zones stay apart only while dt is below 0.5.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Each waveform method returns the value at the current phase, counted in periods from 0 to 1, and
// then moves on by dt, the frequency divided by the sample rate.
struct Oscillator {
    double phase = 0;
    float held = 0;  // noise: the value held until the next step

    float Pulse(double dt, double duty) {
        double value = phase < duty ? 1.0 : -1.0;
        value += PolyBlep(phase, dt);
        // Measures the phase from the falling edge, so that the same correction serves there with
        // its sign reversed. With duty 0.25, phase 0.1 becomes -0.15 and wraps to 0.85.
        double shifted = phase - duty;
        if (shifted < 0) shifted += 1;
        value -= PolyBlep(shifted, dt);
        Advance(dt);
        return static_cast<float>(value - (2 * duty - 1));  // centred whatever the duty
    }
    float Saw(double dt) {
        const double value = 2 * phase - 1 - PolyBlep(phase, dt);
        Advance(dt);
        return static_cast<float>(value);
    }
    float Triangle(double dt) {
        // A triangle has corners but no jumps, so it goes without the step correction.
        const double value = 4 * std::abs(phase - 0.5) - 1;
        Advance(dt);
        return static_cast<float>(value);
    }
    float Sine(double dt) {
        const double value = std::sin(kTwoPi * phase);
        Advance(dt);
        return static_cast<float>(value);
    }
    // Stepped noise whose step rate follows the pitch, as chip noise channels do.
    float Stepped(double dt, Noise& noise) {
        // Eight new values a period: dt 0.01 gives one every 12.5 samples. At high pitches one
        // sample can pass several steps, hence the loop, and the last value drawn is held.
        phase += dt * 8;
        while (phase >= 1) {
            phase -= 1;
            held = noise.Next();
        }
        return held;
    }
    void Advance(double dt) {
        phase += dt;
        if (phase >= 1) phase -= std::floor(phase);
    }
};

// MIDI note 69 is A at 440 Hz and 12 semitones double it, so 81 gives 880. Fractions are allowed,
// which the pitch bends rely on.
double MidiFrequency(double pitch) {
    return 440.0 * std::exp2((pitch - 69.0) / 12.0);
}

// Attack, decay to sustain, hold while the key is down, release from wherever it was.
struct Envelope {
    // Attack and decay are divisors, so the caller keeps them at one sample or more; a release of
    // 0 is handled in Level.
    double attack, decay, sustain, release;  // in samples (sustain: level)
    double gate;                             // samples the key is down

    double LevelBeforeGate(double i) const {
        if (i < attack) return i / attack;
        const double d = i - attack;
        if (d < decay) {
            // The square makes the fall quick at first and slow near the sustain level: halfway
            // through the decay to a sustain of 0.5 the level is 0.5 + 0.5 * 0.25 = 0.625.
            const double x = 1 - d / decay;
            return sustain + (1 - sustain) * x * x;
        }
        return sustain;
    }
    double Level(double i) const {
        if (i < gate) return LevelBeforeGate(i);
        // A key let go during the attack or decay releases from the level reached so far. With an
        // attack of 100 samples and a gate of 50, the release starts at 0.5 instead of jumping to
        // the sustain level.
        const double atGate = LevelBeforeGate(gate);
        if (release <= 0) return 0;
        return std::max(0.0, atGate * (1 - (i - gate) / release));
    }
    double Length() const { return gate + release; }
};

// Adds the notes of one instrument to a mono bus. What changes during a note is local to the call,
// so notes may overlap and simply sum. The score and instrument are held by reference and must
// outlive the renderer.
class InstrumentRenderer {
public:
    InstrumentRenderer(const Score& score, const Instrument& instrument, int sampleRate, std::uint64_t seed)
        : score_(score),
          in_(instrument),
          rate_(sampleRate),
          seed_(seed),
          samplesPerBeat_(60.0 / score.tempo * sampleRate) {}

    void Note(const NoteEvent& note, std::uint64_t index, std::vector<float>& bus) const {
        if (in_.wave == Wave::Kit) {
            // For a kit, the pitches hold Drum values instead of MIDI numbers.
            for (int drum : note.pitches) Drum(static_cast<music::Drum>(drum), note, index, bus);
            return;
        }
        const int64_t start = std::llround(note.beat * samplesPerBeat_);
        Envelope env{std::max(1.0, static_cast<double>(in_.attack) * rate_),
                     std::max(1.0, static_cast<double>(in_.decay) * rate_), in_.sustain,
                     static_cast<double>(in_.release) * rate_,
                     std::max(1.0, note.length * in_.gate * samplesPerBeat_)};
        const int64_t length = static_cast<int64_t>(std::ceil(env.Length()));
        const int64_t frames = static_cast<int64_t>(bus.size());
        if (start >= frames) return;
        // A chord gets an oscillator for each tone only when stacked; an arpeggio runs one
        // oscillator that changes pitch and keeps its phase.
        const bool stacked = note.pitches.size() > 1 && in_.arpStep <= 0;
        const size_t oscillatorCount = stacked ? note.pitches.size() : 1;
        // With detune, the second half of this list holds the detuned partners: tone o pairs with
        // o + oscillatorCount, and dts is laid out the same way.
        std::vector<Oscillator> oscillators(oscillatorCount * (in_.detune > 0 ? 2 : 1));
        Noise noise(seed_ ^ (index * 0x632BE59BD9B4E019ull));
        // Dividing by the root of the tone count keeps a chord about as loud as a single note:
        // four tones each play at half gain.
        const double gain = in_.volume * note.velocity / std::sqrt(static_cast<double>(oscillatorCount));
        const double detuneRatio = std::exp2(in_.detune / 1200.0);
        std::vector<double> dts(oscillators.size());
        double duty = in_.duty;
        for (int64_t i = 0; i < length && start + i < frames; ++i) {
            if (start + i < 0) continue;
            // Pitch and duty change slowly enough to be updated in steps. The update at i = 0 also
            // fills dts, which starts out as zeros.
            if (i % kControlRate == 0) {
                const double seconds = static_cast<double>(i) / rate_;
                double bend = 0;
                // A negative glideFrom means no slide. The offset shrinks evenly to 0: sliding
                // from 60 to 64 over 0.1 s, the bend is -4 at first and -2 after 0.05 s. A chord
                // shifts as a whole, measured from its last pitch.
                if (note.glideFrom >= 0 && in_.glide > 0)
                    bend += (note.glideFrom - note.pitches.back()) * std::max(0.0, 1 - seconds / in_.glide);
                if (in_.drop != 0) bend += in_.drop * std::max(0.0, 1 - seconds / in_.dropTime);
                // The vibrato starts at zero and grows to full depth over 0.2 s, so the pitch
                // doesn't jump when the delay ends.
                if (in_.vibratoDepth > 0 && seconds > in_.vibratoDelay) {
                    const double t = seconds - in_.vibratoDelay;
                    bend +=
                        in_.vibratoDepth * std::min(1.0, t / 0.2) * std::sin(kTwoPi * in_.vibratoRate * t);
                }
                for (size_t o = 0; o < oscillatorCount; ++o) {
                    int pitch = note.pitches[o];
                    if (!stacked && note.pitches.size() > 1) {
                        // With arpStep 0.25 and 24000 samples a beat, each tone lasts 6000
                        // samples; sample 13000 falls in tone 2, and a three-note chord starts
                        // over at 18000.
                        const auto tone = static_cast<size_t>(i / (in_.arpStep * samplesPerBeat_));
                        pitch = note.pitches[tone % note.pitches.size()];
                    }
                    const double dt = MidiFrequency(pitch + bend) / rate_;
                    // The cap keeps the pitch under half the sample rate and dt within what
                    // PolyBlep can take.
                    dts[o] = std::min(dt, 0.45);
                    if (in_.detune > 0) dts[o + oscillatorCount] = std::min(dt * detuneRatio, 0.45);
                }
                if (in_.pwmDepth > 0)
                    duty = std::clamp(in_.duty + in_.pwmDepth * std::sin(kTwoPi * in_.pwmRate * seconds),
                                      0.02, 0.98);
            }
            double sum = 0;
            for (size_t o = 0; o < oscillators.size(); ++o)
                sum += Sample(oscillators[o], dts[o], duty, noise);
            if (in_.detune > 0) sum *= 0.5;
            bus[start + i] += static_cast<float>(sum * gain * env.Level(static_cast<double>(i)));
        }
    }

private:
    float Sample(Oscillator& oscillator, double dt, double duty, Noise& noise) const {
        switch (in_.wave) {
            case Wave::Pulse:
                return oscillator.Pulse(dt, duty);
            case Wave::Saw:
                return oscillator.Saw(dt);
            case Wave::Triangle:
                return oscillator.Triangle(dt);
            case Wave::Sine:
                return oscillator.Sine(dt);
            case Wave::Noise:
                return oscillator.Stepped(dt, noise);
            case Wave::Kit:
                break;
        }
        return 0;
    }

    // Drum hits ignore the note's length and the instrument's envelope; only beat, volume and
    // velocity matter. The drum is part of the noise seed, so that two drums struck in the same
    // step don't share their noise.
    void Drum(music::Drum drum, const NoteEvent& note, std::uint64_t index, std::vector<float>& bus) const {
        const int64_t start = std::llround(note.beat * samplesPerBeat_);
        const int64_t frames = static_cast<int64_t>(bus.size());
        Noise noise(seed_ ^ (index * 0xD1B54A32D192ED03ull) ^ static_cast<std::uint64_t>(drum));
        const double gain = in_.volume * note.velocity;
        const double r = rate_;
        // One-pole filters: lp follows, hp is what lp leaves out.
        auto coefficient = [&](double hz) { return 1 - std::exp(-kTwoPi * hz / r); };
        double lp1 = 0, lp2 = 0, lp3 = 0, phase = 0;
        double seconds = 0;
        // These lengths must outlast the decays used below, or a hit ends in a click: a hat of
        // 0.07 s with a decay of 0.018 s has about 2% left.
        switch (drum) {
            case Drum::Kick:
                seconds = 0.4;
                break;
            case Drum::Snare:
                seconds = 0.28;
                break;
            case Drum::Hat:
                seconds = 0.07;
                break;
            case Drum::Open:
                seconds = 0.4;
                break;
            case Drum::Clap:
                seconds = 0.3;
                break;
            case Drum::Tom:
            case Drum::TomHi:
                seconds = 0.45;
                break;
            case Drum::Crash:
                seconds = 1.8;
                break;
            case Drum::Rim:
                seconds = 0.06;
                break;
            case Drum::Zap:
                seconds = 0.16;
                break;
        }
        const int64_t length = static_cast<int64_t>(seconds * r);
        const double aHat = coefficient(6500), aBright = coefficient(3500), aBody = coefficient(9000),
                     aSnareLow = coefficient(900), aClap = coefficient(1400);
        for (int64_t i = 0; i < length && start + i < frames; ++i) {
            const double t = static_cast<double>(i) / r;
            const double n = noise.Next();
            double v = 0;
            switch (drum) {
                case Drum::Kick: {
                    // The pitch falls from 168 Hz towards 48. Because it changes all the time, the
                    // phase is added up sample by sample instead of being computed from t.
                    const double hz = 48 + 120 * std::exp(-t / 0.028);
                    phase += hz / r;
                    v = std::sin(kTwoPi * phase) * std::exp(-t / 0.13) + 0.25 * n * std::exp(-t / 0.003);
                    v = std::tanh(1.6 * v);
                    break;
                }
                case Drum::Snare: {
                    phase += 190 / r;
                    lp1 += aBody * (n - lp1);
                    // The difference of the two low-passes leaves a band of noise between roughly
                    // 900 and 9000 Hz.
                    lp2 += aSnareLow * (lp1 - lp2);
                    v = 0.45 * std::sin(kTwoPi * phase) * std::exp(-t / 0.045) +
                        0.8 * (lp1 - lp2) * std::exp(-t / 0.075);
                    break;
                }
                case Drum::Hat:
                case Drum::Open:
                case Drum::Crash: {
                    lp1 += (drum == Drum::Crash ? aBright : aHat) * (n - lp1);
                    const double hp = n - lp1;
                    lp2 += aHat * (hp - lp2);
                    const double decay = drum == Drum::Hat ? 0.018 : drum == Drum::Open ? 0.11 : 0.55;
                    v = 0.7 * (hp - 0.5 * lp2) * std::exp(-t / decay);
                    break;
                }
                case Drum::Clap: {
                    lp1 += aBright * (n - lp1);
                    lp2 += aClap * (lp1 - lp2);
                    const double band = lp1 - lp2;
                    // Three short bursts 11 ms apart, then a longer tail from 24 ms on. At 12 ms
                    // the first burst has faded to 0.05 and the second stands at 0.78, so e is
                    // about 0.83.
                    double e = std::exp(-t / 0.09) * (t > 0.024 ? 1 : 0);
                    for (double burst : {0.0, 0.011, 0.022})
                        if (t >= burst) e += std::exp(-(t - burst) / 0.004);
                    v = 1.4 * band * e;
                    break;
                }
                case Drum::Tom:
                case Drum::TomHi: {
                    const double base = drum == Drum::Tom ? 92 : 150;
                    phase += (base + 0.7 * base * std::exp(-t / 0.05)) / r;
                    v = std::sin(kTwoPi * phase) * std::exp(-t / 0.16) + 0.1 * n * std::exp(-t / 0.004);
                    break;
                }
                case Drum::Rim: {
                    phase += 820 / r;
                    v = ((phase - std::floor(phase)) < 0.5 ? 0.5 : -0.5) * std::exp(-t / 0.012) +
                        0.3 * n * std::exp(-t / 0.003);
                    break;
                }
                case Drum::Zap: {
                    const double hz = 110 + 1700 * std::exp(-t / 0.025);
                    phase += hz / r;
                    v = ((phase - std::floor(phase)) < 0.5 ? 0.6 : -0.6) * std::exp(-t / 0.06);
                    break;
                }
            }
            lp3 += coefficient(16000) * (v - lp3);  // takes the edge off the noise
            // Tested only at the write, so a hit that starts before the buffer has its phase and
            // filters running when it comes in.
            if (start + i >= 0) bus[start + i] += static_cast<float>(lp3 * gain);
        }
    }

    const Score& score_;
    const Instrument& in_;
    const int rate_;
    const std::uint64_t seed_;
    const double samplesPerBeat_;
};

}  // namespace

StereoBuffer Render(const Score& score, const Timeline& timeline, int sampleRate, std::uint64_t seed,
                    int64_t frames) {
    StereoBuffer out;
    out.samples.assign(static_cast<size_t>(frames) * 2, 0.f);
    std::vector<float> bus(static_cast<size_t>(frames));
    const double samplesPerBeat = 60.0 / score.tempo * sampleRate;
    for (size_t n = 0; n < score.instruments.size(); ++n) {
        const Instrument& instrument = score.instruments[n];
        // The bus is shared by the instruments in turn and must be cleared, or the notes of the
        // previous one would be mixed in again.
        std::fill(bus.begin(), bus.end(), 0.f);
        InstrumentRenderer renderer(score, instrument, sampleRate, seed ^ (n * 0xA24BAED4963EE407ull));
        bool any = false;
        for (size_t i = 0; i < timeline.notes.size(); ++i)
            if (timeline.notes[i].instrument == static_cast<int>(n)) {
                renderer.Note(timeline.notes[i], i, bus);
                any = true;
            }
        if (!any) continue;
        if (instrument.lowpass > 0) {
            const float a = static_cast<float>(1 - std::exp(-kTwoPi * instrument.lowpass / sampleRate));
            float y = 0;
            for (float& x : bus) x = y += a * (x - y);
        }
        // The centre leaves both sides at full level, and panning only lowers the far side: 0.5
        // gives left 0.5 and right 1.
        const float left = std::min(1.f, 1 - instrument.pan), right = std::min(1.f, 1 + instrument.pan);
        const auto delay =
            instrument.echoBeats > 0
                ? static_cast<size_t>(std::max(1.0, std::round(instrument.echoBeats * samplesPerBeat)))
                : 0;
        std::vector<float> lineLeft(delay), lineRight(delay);
        const float feedback = instrument.echoFeedback, mix = instrument.echoMix;
        size_t at = 0;
        for (int64_t i = 0; i < frames; ++i) {
            const float x = bus[static_cast<size_t>(i)];
            float l = x * left, r = x * right;
            if (delay > 0) {
                // Ping-pong: the first echo comes from the left, the next from the right, and so on.
                const float echoLeft = lineLeft[at], echoRight = lineRight[at];
                // New sound enters the left line only, before panning, and each line feeds the
                // other. With feedback 0.35 a click returns as 1 on the left, 0.35 on the right
                // and 0.1225 on the left, each scaled by the mix.
                lineLeft[at] = x + feedback * echoRight;
                lineRight[at] = feedback * echoLeft;
                l += mix * echoLeft;
                r += mix * echoRight;
                if (++at == delay) at = 0;
            }
            out.samples[2 * i] += l;
            out.samples[2 * i + 1] += r;
        }
    }
    return out;
}

double GatedLoudness(const std::vector<float>& interleaved, int channels, int sampleRate) {
    const size_t block = static_cast<size_t>(sampleRate / 10) * static_cast<size_t>(channels);
    const double gate = std::pow(10.0, -50.0 / 10.0);  // mean square of -50 dBFS
    double sum = 0;
    size_t count = 0;
    // Measures whole blocks of a tenth of a second and skips the quiet ones, so that rests don't
    // lower the result. A shorter remainder at the end isn't counted.
    for (size_t begin = 0; begin + block <= interleaved.size(); begin += block) {
        double square = 0;
        for (size_t i = begin; i < begin + block; ++i)
            square += static_cast<double>(interleaved[i]) * interleaved[i];
        square /= static_cast<double>(block);
        if (square > gate) {
            sum += square;
            ++count;
        }
    }
    // Stands for no block above the gate. Measured results lie above -50, so Normalise can tell
    // the two apart.
    if (count == 0) return -120;
    return 10 * std::log10(sum / static_cast<double>(count));
}

void Normalise(StereoBuffer& buffer, bool peak, float level) {
    constexpr double kTargetLoudness = -17.0;  // dBFS, gated RMS
    constexpr double kPeakTarget = 0.7;        // short sounds
    constexpr float kKnee = 0.8f, kCeiling = 0.95f;
    double gain = 1;
    if (peak) {
        float max = 0;
        for (float s : buffer.samples) max = std::max(max, std::abs(s));
        if (max > 0) gain = kPeakTarget / max;
    } else {
        const double loudness = GatedLoudness(buffer.samples, 2, kSampleRate);
        // A loudness of -23 needs 6 dB, a gain of about 2. Without a measurement the gain stays 1,
        // so near silence isn't blown up.
        if (loudness > -120) gain = std::pow(10.0, (kTargetLoudness - loudness) / 20.0);
    }
    gain *= level;
    for (float& s : buffer.samples) {
        float v = static_cast<float>(s * gain);
        const float magnitude = std::abs(v);
        // Samples up to the knee pass unchanged; louder ones bend smoothly towards the ceiling. A
        // value of 0.95 gives over = 1 and comes out at about 0.914.
        if (magnitude > kKnee) {
            const float over = (magnitude - kKnee) / (kCeiling - kKnee);
            v = std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(over), v);
        }
        s = v;
    }
}

}  // namespace bake::music
