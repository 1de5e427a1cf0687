/*
 * Turns a JSON recipe into samples. Each entry of its voices starts from the defaults in Voice,
 * has its keys read and checked one by one, and is then rendered on top of the voices before it.
 * The first bad key or overlong voice ends the whole call with an error, and what was rendered so
 * far is discarded. One noise source, begun from the same seed at each call, serves all voices in
 * turn.
 */
#include "platform/device/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/json.h"
#include "platform/random_source.h"
#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLongestSeconds = 10;
constexpr double kSteepestDecay = 50;
// A voice that stopped at once would click.
constexpr double kReleaseSeconds = 0.004;
constexpr std::uint64_t kNoiseSeed = 1;

enum class Wave { kSine, kTriangle, kSquare, kNoise };

struct Glide {
    double from = 0;  // 0 for a filter that is off.
    double to = 0;

    // Even to the ear: so many octaves a second.
    double at(double progress) const { return from == to ? from : from * std::pow(to / from, progress); }
};

struct Voice {
    Wave wave = Wave::kSine;
    Glide pitch{440, 440};
    Glide lowpass;
    Glide highpass;
    double start = 0;
    double length = 0.1;
    double volume = 0.25;
    double attack = 0.004;
    double decay = 2;
};

// An out-of-range value is still stored, so the voice must be given up when this returns false.
bool readNumber(const Json& value, double least, double most, double& number) {
    if (!value.is_number()) return false;
    number = value.get<double>();
    return number >= least && number <= most;
}

// One number holds steady, a pair glides from the first to the second. An array of another size
// fails as no number. The least of 1 keeps zero out of the ratio in Glide::at, and means that a
// filter named in a recipe is on.
bool readGlide(const Json& value, Glide& glide) {
    const bool glides = value.is_array() && value.size() == 2;
    return readNumber(glides ? value.front() : value, 1, kSampleRate / 2, glide.from) &&
           readNumber(glides ? value.back() : value, 1, kSampleRate / 2, glide.to);
}

bool readWave(const Json& value, Wave& wave) {
    static const std::map<std::string, Wave> kWaves{
        {"sine", Wave::kSine}, {"triangle", Wave::kTriangle}, {"square", Wave::kSquare}, {"noise", Wave::kNoise}};
    const auto found = value.is_string() ? kWaves.find(value.get<std::string>()) : kWaves.end();
    if (found == kWaves.end()) return false;
    wave = found->second;
    return true;
}

// An unknown key is an error like a bad value, so a misspelt one isn't passed over. The least
// length is the release time, which also keeps the division by length in addVoice from zero.
bool readKey(std::string_view key, const Json& value, Voice& voice) {
    if (key == "wave") return readWave(value, voice.wave);
    if (key == "pitch") return readGlide(value, voice.pitch);
    if (key == "lowpass") return readGlide(value, voice.lowpass);
    if (key == "highpass") return readGlide(value, voice.highpass);
    if (key == "start") return readNumber(value, 0, kLongestSeconds, voice.start);
    if (key == "length") return readNumber(value, kReleaseSeconds, kLongestSeconds, voice.length);
    if (key == "volume") return readNumber(value, 0, 1, voice.volume);
    if (key == "attack") return readNumber(value, 0, kLongestSeconds, voice.attack);
    if (key == "decay") return readNumber(value, 0, kSteepestDecay, voice.decay);
    return false;
}

// `phase` runs from 0 to 1.
double waveAt(Wave wave, double phase, RandomSource& noise) {
    switch (wave) {
        case Wave::kSine: return std::sin(kTurn * phase);
        // Rises from -1 at phase 0 to 1 at 0.5, and falls back.
        case Wave::kTriangle: return 1 - 4 * std::abs(phase - 0.5);
        case Wave::kSquare: return phase < 0.5 ? 1 : -1;
        // Noise takes no account of the phase, so pitch doesn't change it.
        case Wave::kNoise: break;
    }
    return noise.real(-1, 1);
}

// A rise over the attack, then a fall whose shape is the decay: 0 holds the level, higher values
// drop sooner. With the defaults, at 0.052 s it is (0.048 / 0.096)^2 = 0.25. An attack of 0 never
// reaches its division, and one as long as the voice never reaches the fall, whose divisor would
// be 0. The last factor brings any voice down to silence over its final 4 ms.
double envelopeAt(const Voice& voice, double time) {
    const double level = time < voice.attack
                             ? time / voice.attack
                             : std::pow((voice.length - time) / (voice.length - voice.attack), voice.decay);
    return level * std::min(1.0, (voice.length - time) / kReleaseSeconds);
}

// Two poles: 12 dB an octave.
class LowPass {
public:
    // Each pole moves a share of the way towards its input. Both remember the previous sample, so
    // every filter of every voice needs its own object, fed in order.
    double pass(double sample, double cutoff) {
        const double share = 1 - std::exp(-kTurn * cutoff / kSampleRate);
        first_ += share * (sample - first_);
        return second_ += share * (first_ - second_);
    }

private:
    double first_ = 0;
    double second_ = 0;
};

void addVoice(const Voice& voice, RandomSource& noise, Samples& sound) {
    const auto first = static_cast<std::size_t>(voice.start * kSampleRate);
    const auto count = static_cast<std::size_t>(voice.length * kSampleRate);
    // Only ever grows, so that voices already added keep their samples.
    sound.resize(std::max(sound.size(), first + count));

    LowPass kept;
    LowPass removed;
    double phase = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const double time = static_cast<double>(index) / kSampleRate;
        const double progress = time / voice.length;
        double sample = waveAt(voice.wave, phase, noise);
        // Adding up the phase step by step keeps the wave unbroken while the pitch glides.
        phase = std::fmod(phase + voice.pitch.at(progress) / kSampleRate, 1);
        if (voice.lowpass.from > 0) sample = kept.pass(sample, voice.lowpass.at(progress));
        // What a low-pass would keep is taken away, which leaves the highs.
        if (voice.highpass.from > 0) sample -= removed.pass(sample, voice.highpass.at(progress));
        sound[first + index] += static_cast<float>(sample * voice.volume * envelopeAt(voice, time));
    }
}

}  // namespace

Result<Samples> synthesise(std::string_view recipe) {
    const Json parsed = parseJson(recipe).value_or(Json());
    const Json& voices = field(parsed, "voices");
    if (!voices.is_array() || voices.empty()) return Error{"it has no voices"};

    Samples sound;
    RandomSource noise(kNoiseSeed);
    for (const Json& keys : voices) {
        Voice voice;
        for (const auto& entry : keys.items()) {
            if (!readKey(entry.key(), entry.value(), voice)) return Error{concat("bad \"", entry.key(), '"')};
        }
        // Checked once all keys are read, as each may pass alone: a start of 6 and a length of 5
        // make 11 seconds.
        if (voice.start + voice.length > kLongestSeconds) return Error{"it is too long"};
        addVoice(voice, noise, sound);
    }
    return sound;
}

}  // namespace quorvale::platform
