/*
 * Builds a window with one row for each switch and keeps the captions in step with the live state.
 * A tap on a Settings row doesn't touch its caption: the button calls Settings, Settings emits
 * `changed`, and showState() rewrites all the switches. Full screen belongs to the desktop
 * instead, so its row refreshes the panel itself.
 */
#include "shell/settings_panel.h"

#include "common/widgets/layout.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Settings", .size = {320, 262}};
// Five rows with gaps of 4 share the height of 206: (206 - 4 * 4) / 5 = 38, the height of
// kLabelRect.
constexpr Grid kRows{{12, 44, 296, 206}, 1, 5, 4};
// In a row.
constexpr Rect kLabelRect{12, 0, 160, 38};
constexpr Rect kSwitchRect{176, 6, 82, 27};
constexpr Rect kHelpRect{263, 6, 27, 27};

void showSwitch(Button& button, bool on, std::string_view on_word = "On", std::string_view off_word = "Off") {
    button.setCaption(on ? on_word : off_word);
    button.setColor(on ? theme::kMint : theme::kPaper);
}

}  // namespace

// Members are initialised in the order of the header, so hub_ and rows_ are ready before the first
// addRow(), and the order of the Button members decides the order of the rows.
SettingsPanel::SettingsPanel(AppRoot& hub)
    : Window(hub.stage, kLayout),
      hub_(hub),
      quality_(addRow("Quality", "Action: Click this to change quality [Default low]",
                      [&hub] { hub.settings.cycleQuality(); })),
      sound_(addRow("Sound and music", "Action: Click this to play/mute music [Default play]",
                    [&hub] { hub.settings.toggleSound(); })),
      avatars_(addRow("Avatars", "Action: Click this to hide all stickman [Default hide]",
                      [&hub] { hub.settings.toggleAvatars(); })),
      auto_unpack_(addRow("Open my boxes", "Action: Click this and change sector to unpack [Default disallowed]",
                          [&hub] { hub.settings.toggleAutoUnpack(); })),
      full_screen_(addRow("Full screen", "", [this] {
          hub_.device.desktop.setFullScreen(!hub_.device.desktop.isFullScreen());
          showState();
      })) {
    quality_.setColor(theme::kSky);
    hub.settings.changed.connect(*this, [this] { showState(); });
    // Settings doesn't report full-screen changes, so a resize is what refreshes that caption when
    // the mode changes outside this panel.
    hub.stage.resized.connect(*this, [this] { showState(); });
    showState();
}

Button& SettingsPanel::addRow(std::string_view label, std::string_view help, std::function<void()> change) {
    const Rect rect = kRows.cell(rows_++);
    Node& row = body().addAt(rect.topLeft());
    row.add<Box>(Rect{0, 0, rect.width, rect.height}, theme::kRowBox);
    row.add<TextField>(kLabelRect, theme::kStrong, label);
    // The handler keeps only a view of the help text, so callers must pass text that outlives the
    // button, as literals do.
    if (!help.empty()) row.add<Button>(kHelpRect, "?").onTap([this, help] { hub_.dialogs.alert(std::string(help)); });
    return row.add<Button>(kSwitchRect, "").onTap(std::move(change));
}

void SettingsPanel::showState() {
    const Settings& settings = hub_.settings;
    quality_.setCaption(platform::capitalised(settings.qualityWord()));
    showSwitch(sound_, settings.soundOn());
    // The setting says "hidden" but the switch says "shown", hence the negation.
    showSwitch(avatars_, !settings.avatarsHidden(), "Shown", "Hidden");
    showSwitch(auto_unpack_, settings.autoUnpack());
    showSwitch(full_screen_, hub_.device.desktop.isFullScreen());
}

}  // namespace quorvale
