/*
 * Keeps what a game asks of its device in memory, and passes on what a test makes the device do.
 * Whatever runs for a time, such as a loop, a microphone or a web view, is an object that the
 * caller owns, while the fake keeps only its lifetime. Destroying that object is what stops it,
 * and the fake's questions about what is running ask that lifetime.
 */
#include "support/fake_device.h"

#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/json.h"
#include "platform/string_tools.h"
#include "support/shared_graphics.h"

namespace quorvale::test {
namespace {

using platform::Callback;
using platform::Running;

struct Watched : Running, platform::Owner {};

std::unique_ptr<Running> startWatched(platform::Lifetime& lifetime) {
    // The owner base supplies the lifetime, which ends with the object.
    auto running = std::make_unique<Watched>();
    lifetime = running->lifetime();
    return running;
}

// Says whether it is shown in the view that it stands for.
struct WatchedView : platform::WebView, platform::Owner {
    explicit WatchedView(bool& visible) : visible(visible) {}
    void setVisible(bool shown) override { visible = shown; }
    bool& visible;
};

}  // namespace

bool FakeAudio::isLooping(std::string_view sound) const {
    const auto found = loops_.find(sound);
    // An entry stays after its loop has ended, so finding one isn't enough.
    return found != loops_.end() && found->second.alive();
}

void FakeAudio::speak(const std::string& packet) const {
    // The callback is still held after the microphone has closed, hence the question first.
    if (microphoneOpen()) deliver_packet_(packet);
}

void FakeAudio::play(std::string_view sound) {
    // Marks the test as failed but goes on, so the sound is recorded all the same.
    EXPECT_TRUE(platform::asset(platform::concat("sounds/", sound, ".json"))) << "no recipe for the sound " << sound;
    played.emplace_back(sound);
}

std::unique_ptr<Running> FakeAudio::loop(std::string_view sound) {
    play(sound);
    return startWatched(loops_[std::string(sound)]);
}

std::unique_ptr<Running> FakeAudio::openMicrophone(const platform::MicrophoneSettings&,
                                                   Callback<const std::string&> packet) {
    // Null tells the game that there is no microphone.
    if (!has_microphone) return nullptr;
    deliver_packet_ = std::move(packet);
    return startWatched(microphone_);
}

void FakeDesktop::tilt(platform::Point lean) const {
    // Calls a copy, so that the callback may start a new watch, which replaces tilted_, while it
    // runs.
    if (watchesTilt()) Callback<platform::Point>{tilted_}(lean);
}

std::unique_ptr<Running> FakeDesktop::watchTilt(Callback<platform::Point> tilted) {
    tilted_ = std::move(tilted);
    return startWatched(tilt_watch_);
}

std::unique_ptr<platform::WebView> FakeDesktop::openWebView(const std::string& url, platform::Rect viewport,
                                                            Callback<> loaded) {
    if (!has_web_view) return nullptr;
    // Replaces the whole record, which also makes `visible` true again.
    web_view_ = {url, viewport, std::move(loaded)};
    // The view writes to this member by reference, so the desktop must outlive it.
    auto view = std::make_unique<WatchedView>(web_view_.visible);
    web_view_open_ = view->lifetime();
    return view;
}

platform::Json FakeStore::read(std::string_view name) {
    const auto file = files.find(name);
    // A missing file reads as an empty object.
    return file == files.end() ? platform::Json::object() : platform::Json::parse(file->second);
}

bool FakeStore::write(std::string_view name, const platform::Json& object) {
    files[std::string(name)] = platform::writeJson(object);
    return true;
}

bool FakeChannels::claim(std::string_view name, Callback<const platform::ChannelCall&> receiver) {
    auto& holder = receivers_[std::string(name)];
    // A name can be claimed again once the owner of its receiver is gone; until then, a second
    // claim is refused.
    if (holder.alive()) return false;
    holder = std::move(receiver);
    return true;
}

void FakeChannels::call(std::string_view name, const platform::ChannelCall& call) {
    calls.emplace_back(name, call);
    // The receiver is picked now but runs from the clock, not inside the caller's own call.
    clock_.post(*this, [receiver = receivers_[std::string(name)], call] { receiver(call); });
}

platform::Device FakeDevice::on(platform::Network& network) {
    // The game works on this object's own parts, so the object must outlive it.
    return {sharedGraphics(), network, audio, desktop, store, channels};
}

}  // namespace quorvale::test
