#pragma once

#include "platform/device/audio.h"
#include "platform/device/desktop.h"
#include "platform/device/local_channels.h"
#include "platform/device/local_store.h"
#include "platform/device/network.h"

namespace quorvale::platform {

class Graphics;

// The machine that the game runs on: Qt in the program, fakes in the tests.
struct Device {
    Graphics& graphics;
    Network& network;
    Audio& audio;
    Desktop& desktop;
    LocalStore& store;
    LocalChannels& channels;
};

}  // namespace quorvale::platform
