#pragma once

#include <string_view>

#include "platform/json_fwd.h"
#include "platform/owner.h"
#include "platform/signal.h"

namespace quorvale {

class AppRoot;

// The player's preferences on this device, and the two switches that follow from them.
class Settings : public platform::Owner {
public:
    enum class Interface { kJoin, kLeave };

    explicit Settings(AppRoot& hub) : hub_(hub) {}

    // Writes the defaults on a device that has no record, then applies the record.
    void init();

    // A full-screen feature opens, which hides the avatars; or it closes, which applies the stored settings again.
    void updateInterface(Interface mode);

    bool avatarsHidden() const { return avatars_hidden_; }
    bool soundOn() const { return sound_on_; }
    // "high", "medium" or "low".
    std::string_view qualityWord() const;
    // Whether held boxes are offered for opening after each lobby join. Not stored.
    bool autoUnpack() const { return auto_unpack_; }

    // What the player's controls do.
    void cycleQuality();
    void toggleSound();
    void toggleAvatars();
    void toggleAutoUnpack();

    platform::Signal<bool> avatars_hidden_changed;
    // Any of them.
    platform::Signal<> changed;

private:
    void apply(const platform::Json& record);
    void save(const char* key, const platform::Json& value);
    void setSound(bool on);
    void setAvatarsHidden(bool hidden);

    AppRoot& hub_;
    bool sound_on_ = true;
    bool avatars_hidden_ = false;
    bool auto_unpack_ = false;
};

}  // namespace quorvale
