/*
 * Brings sounds, voices, music and the microphone together. Effects, loops and the far voice go
 * into the speaker's mixer, and the speaker is woken after each; music goes its own way. The
 * microphone's samples are turned down during an echo, mixed into the speaker if loopback is on,
 * then encoded and posted to the clock as packets. `playVoice` and the microphone share one
 * deadline, until which the far voice is taken to echo.
 */
#include "platform/qt/qt_audio.h"

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/qt/microphone.h"

namespace quorvale::platform {
namespace {

// Echo is suppressed as a speakerphone does it: while the other side speaks, the microphone is turned down.
constexpr double kSpeechLevel = 55;
// Counted from the latest loud packet, so steady speech keeps pushing the deadline on.
constexpr Duration kEchoTime = 400ms;
constexpr float kLevelDuringEcho = 0.15f;
// Low enough for a speaker beside the microphone not to howl.
constexpr float kLoopbackLevel = 0.1f;

// One object is both the handle that the caller holds and the owner that the mixer is given.
struct Loop : Running, Owner {};

}  // namespace

class QtAudio::Microphone : public Running, private Owner {
public:
    Microphone(QtAudio& audio, const MicrophoneSettings& settings, Callback<const std::string&> deliver)
        : audio_(audio),
          settings_(settings),
          encoder_(settings),
          deliver_(std::move(deliver)),
          recording_(startRecording([this](Samples samples) { hear(std::move(samples)); })) {}

    bool open() const { return recording_ != nullptr; }

private:
    void hear(Samples samples) {
        // After a loud packet at 10.0 s, samples are turned down until 10.4 s: 0.5 becomes 0.075.
        if (settings_.echo_suppression && audio_.clock_.now() < audio_.far_voice_echoes_until_) {
            for (float& sample : samples) sample *= kLevelDuringEcho;
        }
        if (settings_.loopback) {
            audio_.speaker_.mixer.own_voice.append(samples, kLoopbackLevel);
            audio_.speaker_.wake();
        }
        for (const std::string& packet : encoder_.encode(samples)) {
            // Posted with copies of the callback and the packet, so delivery doesn't depend on
            // this object's fields.
            audio_.clock_.post(*this, [deliver = deliver_, packet] { deliver(packet); });
        }
    }

    // A reference, so the microphone must be closed before the audio is destroyed.
    QtAudio& audio_;
    MicrophoneSettings settings_;
    VoiceEncoder encoder_;
    Callback<const std::string&> deliver_;
    // Declared last: it starts when the encoder and the callback are ready, and ends before they
    // are destroyed.
    std::unique_ptr<Running> recording_;
};

void QtAudio::setVolume(double volume) {
    volume = std::clamp(volume, 0.0, kLoudestVolume);
    speaker_.setVolume(volume);
    music_.setVolume(volume);
}

void QtAudio::play(std::string_view sound) {
    if (!speaker_.audible()) return;
    if (Mixer::Sound samples = soundNamed(sound)) speaker_.mixer.play(std::move(samples));
    speaker_.wake();
}

std::unique_ptr<Running> QtAudio::loop(std::string_view sound) {
    auto running = std::make_unique<Loop>();
    // Unlike `play`, this doesn't ask whether the speaker is audible, so a loop begun while muted
    // is in the mixer too. Without samples the caller still gets a handle, not null.
    if (Mixer::Sound samples = soundNamed(sound)) speaker_.mixer.loop(std::move(samples), *running);
    speaker_.wake();
    return running;
}

std::unique_ptr<Running> QtAudio::openMicrophone(const MicrophoneSettings& settings,
                                                 Callback<const std::string&> packet) {
    auto microphone = std::make_unique<Microphone>(*this, settings, std::move(packet));
    // The recording may have failed to open inside the constructor, which can't return null
    // itself.
    return microphone->open() ? std::move(microphone) : nullptr;
}

void QtAudio::playVoice(const std::string& packet) {
    // A voice that isn't played can't echo, so the deadline is left alone as well.
    if (!speaker_.audible()) return;
    // One decoder serves packet after packet, and is made when the first is heard.
    if (!decoder_) decoder_.emplace();
    const Samples samples = decoder_->decode(packet);
    if (soundLevel(samples) >= kSpeechLevel) far_voice_echoes_until_ = clock_.now() + kEchoTime;
    speaker_.mixer.far_voice.append(samples);
    speaker_.wake();
}

Mixer::Sound QtAudio::soundNamed(std::string_view name) {
    if (const auto known = sounds_.find(name); known != sounds_.end()) return known->second;

    Result<Samples> samples = synthesise(asset(concat("sounds/", name, ".json")).value_or(""));
    if (!samples) logWarning("the sound ", name, " stays silent: ", samples.error().text);
    // A failure is stored as null, so a bad recipe is read and warned of once, not at each play.
    return sounds_[std::string(name)] = samples ? std::make_shared<const Samples>(std::move(*samples)) : nullptr;
}

}  // namespace quorvale::platform
