#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/audio.h"
#include "platform/device/synthesiser.h"

struct OpusDecoder;
struct OpusEncoder;

// Speech as Opus packets. Nothing here needs a sound device.
namespace quorvale::platform {

inline constexpr int kVoicePacketMs = 40;
inline constexpr std::size_t kVoicePacketSamples = kSampleRate / 1000 * kVoicePacketMs;

// From 0, at 80 dB below full scale or less, to 100 at full scale. Speech is above 50, a quiet room below.
double soundLevel(std::span<const float> samples);

// Applies the settings' gain and silence gate. The gate is shut until the first sound.
class VoiceEncoder {
public:
    explicit VoiceEncoder(const MicrophoneSettings& settings);

    // The packets that these samples complete.
    std::vector<std::string> encode(std::span<const float> samples);

private:
    bool passesGate();

    MicrophoneSettings settings_;
    std::unique_ptr<OpusEncoder, void (*)(OpusEncoder*)> opus_;
    Samples pending_;
    int open_for_ms_ = 0;
};

class VoiceDecoder {
public:
    VoiceDecoder();

    // Empty for a damaged packet.
    Samples decode(std::string_view packet);

private:
    std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> opus_;
};

}  // namespace quorvale::platform
