#pragma once

#include "platform/owner.h"
#include "platform/signal.h"

namespace quorvale {

class AppRoot;

// The player's preferences on this device, and the two switches that follow from them.
class Settings : public platform::Owner {
public:
    enum class Interface { kJoin, kLeave };

    explicit Settings(AppRoot& hub);

    // A full-screen feature opens, which hides the avatars; or it closes, which applies the stored settings again.
    void updateInterface(Interface mode);

    bool avatarsHidden() const;
    // Whether held boxes are offered for opening after each lobby join. Not stored.
    bool autoUnpack() const;

    platform::Signal<bool> avatars_hidden_changed;
};

}  // namespace quorvale
