/*
 * Declares the audio device built on Qt, in which effects and voices share one speaker while music
 * has its own player.
 */
#pragma once

#include <map>
#include <optional>

#include "platform/clock.h"
#include "platform/device/audio.h"
#include "platform/qt/music_player.h"
#include "platform/qt/speaker.h"
#include "platform/qt/voice_codec.h"

namespace quorvale::platform {

class QtAudio : public Audio {
public:
    QtAudio(Clock& clock, Network& network) : clock_(clock), music_(network) {}

    void setVolume(double volume) override;
    void play(std::string_view sound) override;
    std::unique_ptr<Running> loop(std::string_view sound) override;
    void playMusic(const std::string& url, int times) override { music_.play(url, times); }
    void stopMusic() override { music_.stop(); }
    std::unique_ptr<Running> openMicrophone(const MicrophoneSettings& settings,
                                            Callback<const std::string&> packet) override;
    void playVoice(const std::string& packet) override;

private:
    // Nested, so that it can reach the speaker, the clock and the echo deadline, which are
    // private.
    class Microphone;

    // Null if it has no good recipe.
    Mixer::Sound soundNamed(std::string_view name);

    Clock& clock_;
    Speaker speaker_;
    MusicPlayer music_;
    // By name, failures included as null. `std::less<>` allows a lookup by `string_view` without
    // building a string.
    std::map<std::string, Mixer::Sound, std::less<>> sounds_;
    std::optional<VoiceDecoder> decoder_;
    // Written by `playVoice` and read by an open microphone, in the clock's time.
    Duration far_voice_echoes_until_{};
};

}  // namespace quorvale::platform
