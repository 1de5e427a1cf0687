/*
 * Turns microphone samples into Opus packets and back. The encoder gathers samples across calls
 * until a packet is full, and compresses it only if a loudness gate lets it through; the rest
 * waits for the next call. Both sides carry state from packet to packet, so each object serves a
 * single stream, in order.
 */
#include "platform/qt/voice_codec.h"

#include <opus.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace quorvale::platform {
namespace {

constexpr int kBitsPerSecond = 24'000;
constexpr std::size_t kMostPacketBytes = 400;
constexpr float kNeutralGain = 50;
constexpr double kLevelRangeDb = 80;

}  // namespace

double soundLevel(std::span<const float> samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    // Silence and an empty span both end here, before the division and the logarithm.
    if (energy <= 0) return 0;
    const double decibels = 10 * std::log10(energy / samples.size());
    // Full scale is 100 and -80 dB or less is 0. A steady 0.1 has a mean energy of 0.01, or -20
    // dB, which gives 75.
    return 100 * std::clamp(1 + decibels / kLevelRangeDb, 0.0, 1.0);
}

VoiceEncoder::VoiceEncoder(const MicrophoneSettings& settings)
    : settings_(settings),
      opus_(opus_encoder_create(kSampleRate, 1, OPUS_APPLICATION_VOIP, nullptr), opus_encoder_destroy) {
    opus_encoder_ctl(opus_.get(), OPUS_SET_BITRATE(kBitsPerSecond));
}

std::vector<std::string> VoiceEncoder::encode(std::span<const float> samples) {
    std::vector<std::string> packets;
    for (const float sample : samples) {
        // A gain of 50 leaves the sound as it is and 100 doubles it, clipped to full scale. The
        // gate measures the result.
        pending_.push_back(std::clamp(sample * settings_.gain / kNeutralGain, -1.0f, 1.0f));
        if (pending_.size() < kVoicePacketSamples) continue;

        if (passesGate()) {
            std::array<unsigned char, kMostPacketBytes> bytes;
            const int size =
                opus_encode_float(opus_.get(), pending_.data(), pending_.size(), bytes.data(), bytes.size());
            if (size > 0) packets.emplace_back(bytes.begin(), bytes.begin() + size);
        }
        pending_.clear();
    }
    return packets;
}

// A loud packet opens the gate for the whole timeout, and each quiet one uses up a packet's length
// of it, so that the soft ends of words aren't cut off.
bool VoiceEncoder::passesGate() {
    if (soundLevel(pending_) >= settings_.silence_level) {
        open_for_ms_ = settings_.silence_timeout_ms;
        return true;
    }
    if (open_for_ms_ <= 0) return false;
    open_for_ms_ -= kVoicePacketMs;
    return true;
}

VoiceDecoder::VoiceDecoder() : opus_(opus_decoder_create(kSampleRate, 1, nullptr), opus_decoder_destroy) {}

Samples VoiceDecoder::decode(std::string_view packet) {
    // Opus would take an empty packet for a lost one, and make up its sound.
    if (packet.empty() || packet.size() > kMostPacketBytes) return {};
    Samples samples(kVoicePacketSamples);
    const int count = opus_decode_float(opus_.get(), reinterpret_cast<const unsigned char*>(packet.data()),
                                        packet.size(), samples.data(), samples.size(), 0);
    // A negative count is an error, and gives no samples.
    samples.resize(std::max(count, 0));
    return samples;
}

}  // namespace quorvale::platform
