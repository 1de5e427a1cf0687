#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/owner.h"

namespace quorvale::platform {

// Something that goes on until it is destroyed: a looping sound, an open microphone.
class Running {
public:
    virtual ~Running() = default;
};

struct MicrophoneSettings {
    int gain = 50;  // 0 to 100; 50 leaves the level as it is.
    bool echo_suppression = true;
    bool loopback = false;
    int silence_level = 10;  // 0 to 100: after `silence_timeout_ms` below it, nothing is delivered.
    int silence_timeout_ms = 2000;
};

// With no sound device, everything here succeeds in silence.
class Audio {
public:
    virtual ~Audio() = default;

    // Of all sound: 0 is silence, 1 the normal level, 3 the loudest.
    virtual void setVolume(double volume) = 0;

    // `sound` names a recipe in assets/sounds, without the ending.
    virtual void play(std::string_view sound) = 0;
    [[nodiscard]] virtual std::unique_ptr<Running> loop(std::string_view sound) = 0;

    // Replaces the current music. Only http(s) is streamed.
    virtual void playMusic(const std::string& url, int times) = 0;
    virtual void stopMusic() = 0;

    // Delivers encoded voice, packet by packet. Null if there is no microphone.
    [[nodiscard]] virtual std::unique_ptr<Running> openMicrophone(const MicrophoneSettings& settings,
                                                                  Callback<const std::string&> packet) = 0;
    // Plays a packet from another device's microphone; a damaged one is skipped.
    virtual void playVoice(const std::string& packet) = 0;
};

}  // namespace quorvale::platform
