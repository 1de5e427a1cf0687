#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "platform/device/synthesiser.h"
#include "platform/owner.h"

namespace quorvale::platform {

inline constexpr double kLoudestVolume = 3;

// Sound that arrives in pieces, at an uneven pace. It neither stutters nor falls far behind.
class LiveSound {
public:
    void append(std::span<const float> samples, float level = 1);
    // Silence once it has run dry.
    float next();
    bool empty() const { return waiting_.empty(); }

private:
    std::deque<float> waiting_;
};

// Adds up everything that sounds, for one speaker.
class Mixer {
public:
    using Sound = std::shared_ptr<const Samples>;  // Never empty.

    void play(Sound sound);
    void loop(Sound sound, const Owner& owner);

    bool idle() const;
    void mix(std::span<std::int16_t> output, double volume);
    // For when nobody listens: only the loops are kept.
    void skipAhead();

    LiveSound far_voice;
    LiveSound own_voice;

private:
    struct Track {
        Sound sound;
        Lifetime loops_during;
        bool loops = false;
        std::size_t position = 0;

        bool ended() const { return loops ? !loops_during.alive() : position == sound->size(); }
    };

    std::vector<Track> tracks_;
};

}  // namespace quorvale::platform
