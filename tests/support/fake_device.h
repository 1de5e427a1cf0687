/*
 * Gives tests a device made of plain fields. Some of them record what a game did, such as the
 * sounds it played or the addresses it opened; others say what the device has to offer, and a test
 * sets them before the game asks. Input goes the other way through speak() and tilt(), which reach
 * the game only while it listens. FakeDevice joins the parts, and games that share one also share
 * its files and channels.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/device/device.h"

namespace quorvale::test {

// Loops and the microphone have no call that ends them: they last as long as the game keeps the
// object it was given.
class FakeAudio : public platform::Audio {
public:
    struct Music {
        std::string url;
        int times = 0;

        // Lets a test compare the address and the count at once.
        bool operator==(const Music&) const = default;
    };

    double volume = 1;
    // In the order in which they started, loops included.
    std::vector<std::string> played;
    // Empty before the first music and after stopMusic(); new music replaces the old.
    std::optional<Music> music;
    // Voice that the game was told to play. What speak() sends goes the other way and isn't
    // entered here.
    std::vector<std::string> heard_packets;
    bool has_microphone = true;

    bool isLooping(std::string_view sound) const;
    bool microphoneOpen() const { return microphone_.alive(); }
    void speak(const std::string& packet) const;

    void setVolume(double level) override { volume = level; }
    // A sound that has no recipe fails the test.
    void play(std::string_view sound) override;
    std::unique_ptr<platform::Running> loop(std::string_view sound) override;
    void playMusic(const std::string& url, int times) override { music = {url, times}; }
    void stopMusic() override { music.reset(); }
    std::unique_ptr<platform::Running> openMicrophone(const platform::MicrophoneSettings& settings,
                                                      platform::Callback<const std::string&> packet) override;
    void playVoice(const std::string& packet) override { heard_packets.push_back(packet); }

private:
    // By sound, so a second loop of the same sound replaces the lifetime of the first. The
    // transparent comparison lets a string_view be looked up without making a string.
    std::map<std::string, platform::Lifetime, std::less<>> loops_;
    platform::Lifetime microphone_;
    platform::Callback<const std::string&> deliver_packet_;
};

// Mostly a set of switches and records; only the tilt watch and the web view have a lifetime to
// follow.
class FakeDesktop : public platform::Desktop {
public:
    struct WebView {
        std::string url;
        platform::Rect viewport;
        // The fake never calls this itself: the page has loaded when the test says so.
        platform::Callback<> loaded;
        // Follows what the game sets on its view.
        bool visible = true;
    };

    // Shared by both sides: a test may fill it for the game to paste, or read what the game has
    // copied.
    std::string clipboard;
    std::vector<std::string> opened_urls;
    bool awake = false;
    bool full_screen = false;
    std::string architecture = "ARM";
    std::vector<std::string> arguments;
    // If false, openWebView() returns null and the record of an earlier view stays as it was.
    bool has_web_view = true;

    bool watchesTilt() const { return tilt_watch_.alive(); }
    void tilt(platform::Point lean) const;
    // Null while none is open.
    const WebView* webView() const { return web_view_open_.alive() ? &web_view_ : nullptr; }

    std::string clipboardText() override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    void openUrl(const std::string& url) override { opened_urls.push_back(url); }
    void keepAwake(bool stay_awake) override { awake = stay_awake; }
    void setFullScreen(bool fill_screen) override { full_screen = fill_screen; }
    bool isFullScreen() const override { return full_screen; }
    std::string processorArchitecture() const override { return architecture; }
    std::unique_ptr<platform::Running> watchTilt(platform::Callback<platform::Point> tilted) override;
    std::unique_ptr<platform::WebView> openWebView(const std::string& url, platform::Rect viewport,
                                                   platform::Callback<> loaded) override;
    std::vector<std::string> launchArguments() const override { return arguments; }

private:
    platform::Lifetime tilt_watch_;
    platform::Callback<platform::Point> tilted_;
    platform::Lifetime web_view_open_;
    // Holds the last view even after it has closed, which is why webView() asks for the lifetime
    // first.
    WebView web_view_;
};

class FakeStore : public platform::LocalStore {
public:
    // Parsed anew at each read, so a test may add or change a file between two reads.
    std::map<std::string, std::string, std::less<>> files;  // JSON, by name.

    platform::Json read(std::string_view name) override;
    bool write(std::string_view name, const platform::Json& object) override;
};

// A name is held for as long as its receiver's owner lives.
class FakeChannels : public platform::LocalChannels, private platform::Owner {
public:
    explicit FakeChannels(platform::Clock& clock) : clock_(clock) {}

    // In the order of calling, and entered even if nobody holds the name.
    std::vector<std::pair<std::string, platform::ChannelCall>> calls;

    bool claim(std::string_view name, platform::Callback<const platform::ChannelCall&> receiver) override;
    void call(std::string_view name, const platform::ChannelCall& call) override;

private:
    platform::Clock& clock_;
    // A receiver stays here after its owner is gone, until the next claim of the name replaces it.
    std::map<std::string, platform::Callback<const platform::ChannelCall&>, std::less<>> receivers_;
};

// A device in memory, with the real graphics. Two games on one of them are two copies on one machine.
struct FakeDevice {
    // Only the channels need the clock, since they alone deliver later.
    explicit FakeDevice(platform::Clock& clock) : channels(clock) {}

    platform::Device on(platform::Network& network);

    FakeAudio audio;
    FakeDesktop desktop;
    FakeStore store;
    FakeChannels channels;
};

}  // namespace quorvale::test
