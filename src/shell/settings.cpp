/*
 * Keeps the player's choices in one stored record and puts them into effect on the stage, the
 * audio device and the avatars. init() seeds the record if need be and hands it to apply(). A
 * toggle of a stored choice changes the live state first and then writes its one key through
 * save(). Readers are served from the live state, so `changed` is emitted once that state has been
 * updated.
 */
#include "shell/settings.h"

#include <algorithm>
#include <array>

#include "platform/json.h"
#include "shell/app_root.h"

namespace quorvale {
namespace {

using platform::Json;
using platform::Quality;

constexpr std::string_view kStoreName = "sharedObject/quorvalev5.3";
constexpr const char* kEntry = "setting";
constexpr const char* kQualityKey = "quality";
constexpr const char* kSoundKey = "sound";
constexpr const char* kHideKey = "hide";

struct QualityRow {
    Quality quality;
    std::string_view word;
    Quality next;
};

// The `next` column makes a ring: high, medium, low and back to high.
constexpr auto kQualities = std::to_array<QualityRow>({
    {Quality::kHigh, "high", Quality::kMedium},
    {Quality::kMedium, "medium", Quality::kLow},
    {Quality::kLow, "low", Quality::kHigh},
});

// The search result is dereferenced unchecked, so each Quality needs a row in the table.
const QualityRow& rowOf(Quality quality) {
    return *std::ranges::find(kQualities, quality, &QualityRow::quality);
}

}  // namespace

void Settings::init() {
    // This switch has no key in the record, so every init() turns it off.
    auto_unpack_ = false;
    Json stored = hub_.device.store.read(kStoreName);
    if (!platform::field(stored, kEntry).is_object()) {
        stored[kEntry] = {{kQualityKey, "low"}, {kSoundKey, true}, {kHideKey, true}, {"items", ""}};
        hub_.device.store.write(kStoreName, stored);
    }
    apply(stored[kEntry]);
}

void Settings::updateInterface(Interface mode) {
    if (mode == Interface::kLeave) return apply(platform::field(hub_.device.store.read(kStoreName), kEntry));
    // Hidden without save(), so the stored choice survives and kLeave can bring it back.
    setAvatarsHidden(true);
    changed.emit();
}

std::string_view Settings::qualityWord() const {
    return rowOf(hub_.stage.quality()).word;
}

void Settings::cycleQuality() {
    hub_.stage.setQuality(rowOf(hub_.stage.quality()).next);
    // The word is read back from the stage after the change: from "low" the stage goes to high,
    // and "high" is stored.
    save(kQualityKey, qualityWord());
}

void Settings::toggleSound() {
    setSound(!sound_on_);
    save(kSoundKey, sound_on_);
}

void Settings::toggleAvatars() {
    if (hub_.net.room_joined == kNoLobby) {
        return hub_.dialogs.alert(avatars_hidden_ ? "You need to join room before unhiding stick-man!"
                                                  : "You need to join room before hiding stick-man!");
    }
    setAvatarsHidden(!avatars_hidden_);
    save(kHideKey, avatars_hidden_);
}

void Settings::toggleAutoUnpack() {
    auto_unpack_ = !auto_unpack_;
    changed.emit();
}

// A key that the record lacks changes nothing.
void Settings::apply(const Json& record) {
    const std::string word = platform::textField(record, kQualityKey).value_or("");
    // A missing or unknown word finds no row, and the quality stays as it is.
    const auto row = std::ranges::find(kQualities, word, &QualityRow::word);
    if (row != kQualities.end()) hub_.stage.setQuality(row->quality);
    if (record.contains(kSoundKey)) setSound(record[kSoundKey] == true);
    if (record.contains(kHideKey)) setAvatarsHidden(record[kHideKey] == true);
    changed.emit();
}

// Reads the store afresh and replaces one key, so the others keep their values. Without a record
// nothing is written, but listeners still hear of the live change.
void Settings::save(const char* key, const Json& value) {
    Json stored = hub_.device.store.read(kStoreName);
    if (platform::field(stored, kEntry).is_object()) {
        stored[kEntry][key] = value;
        hub_.device.store.write(kStoreName, stored);
    }
    changed.emit();
}

void Settings::setSound(bool on) {
    sound_on_ = on;
    hub_.device.audio.setVolume(on ? 1 : 0);
}

void Settings::setAvatarsHidden(bool hidden) {
    // exchange() gives the old value, so hiding what is already hidden emits nothing.
    if (std::exchange(avatars_hidden_, hidden) != hidden) avatars_hidden_changed.emit(hidden);
}

}  // namespace quorvale
