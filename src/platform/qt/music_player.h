#pragma once

#include <memory>
#include <string>

#include "platform/device/network.h"

namespace quorvale::platform {

// Music from the web. It comes through our own bounded requests, so the media library never sees an address.
class MusicPlayer {
public:
    explicit MusicPlayer(Network& network);
    ~MusicPlayer();

    // While muted nothing is fetched: the music starts when the sound comes on.
    void setVolume(double volume);
    void play(const std::string& url, int times);
    void stop();

private:
    struct Playback;

    void load();

    Network& network_;
    double volume_ = 1;
    std::string url_to_load_;
    int times_ = 0;
    Owner loading_;
    std::unique_ptr<Playback> playback_;
};

}  // namespace quorvale::platform
