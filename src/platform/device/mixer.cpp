/*
 * Sums live voices and stored sounds into 16-bit samples for one speaker. Sounds and live pieces
 * are queued, and each call of mix takes the next stretch from all of them, scales the sum by the
 * volume and limits it. Each track keeps its own position between calls, and ended ones are
 * dropped when the next mix begins.
 */
#include "platform/device/mixer.h"

#include <algorithm>
#include <cmath>

namespace quorvale::platform {
namespace {

constexpr std::size_t kMostTracks = 24;
constexpr std::size_t kCushionSamples = kSampleRate * 80 / 1000;
constexpr std::size_t kMostWaitingSamples = kSampleRate * 400 / 1000;

// Leaves ordinary levels alone and rounds off what would otherwise clip.
double limited(double sample) {
    // Up to 0.75 nothing changes; above it the curve nears 1 but never passes it, so the result
    // fits 16 bits. A sample of 1 becomes 0.75 + 0.25 * tanh(1), about 0.94.
    constexpr double kKnee = 0.75;
    const double excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void LiveSound::append(std::span<const float> samples, float level) {
    // Starting a little late leaves the following pieces time to arrive.
    if (waiting_.empty()) waiting_.resize(kCushionSamples);
    for (const float sample : samples) waiting_.push_back(sample * level);
    // With 390 ms waiting, a piece of 20 ms makes 410: the oldest 330 are dropped and the newest
    // 80 stay.
    if (waiting_.size() > kMostWaitingSamples) waiting_.erase(waiting_.begin(), waiting_.end() - kCushionSamples);
}

float LiveSound::next() {
    if (waiting_.empty()) return 0;
    const float sample = waiting_.front();
    waiting_.pop_front();
    return sample;
}

void Mixer::play(Sound sound) {
    // Copies that start together would only be one louder sound.
    const auto is_twin = [&](const Track& track) {
        // Compares pointers, not samples. Position 0 means that no mix has begun it yet.
        return track.sound == sound && track.position == 0 && !track.loops;
    };
    if (tracks_.size() < kMostTracks && std::ranges::none_of(tracks_, is_twin)) tracks_.push_back({std::move(sound)});
}

void Mixer::loop(Sound sound, const Owner& owner) {
    // Not held to kMostTracks, though loops do count towards it in play.
    tracks_.push_back({.sound = std::move(sound), .loops_during = owner.lifetime(), .loops = true});
}

bool Mixer::idle() const {
    return far_voice.empty() && own_voice.empty() && std::ranges::all_of(tracks_, &Track::ended);
}

void Mixer::mix(std::span<std::int16_t> output, double volume) {
    std::erase_if(tracks_, [](const Track& track) { return track.ended(); });
    for (std::int16_t& sample : output) {
        double sum = far_voice.next() + own_voice.next();
        for (Track& track : tracks_) {
            // Wraps from the end to 0. An empty sound would divide by zero here.
            if (track.loops) track.position %= track.sound->size();
            // A sound that ends within this block stays in the list until the next mix, so it must
            // be passed over.
            if (track.position < track.sound->size()) sum += (*track.sound)[track.position++];
        }
        sample = static_cast<std::int16_t>(std::lround(limited(sum * volume) * INT16_MAX));
    }
}

void Mixer::skipAhead() {
    std::erase_if(tracks_, [](const Track& track) { return !track.loops || track.ended(); });
    far_voice = {};
    own_voice = {};
}

}  // namespace quorvale::platform
