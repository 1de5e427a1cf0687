/*
 * Shows a bar that repeats the text of the field being edited, so that it can be read above the
 * soft keyboard. The keyboard's signals drive it: when it appears, the bar moves clear of it and
 * follows the focused InputField; when it goes, the bar returns to its resting place. Copy and
 * Paste work on the hub's chat input, which need not be the mirrored field. On "x86" the
 * constructor returns before listen(), so nothing here shows the bar.
 */
#include "shell/soft_keyboard_input.h"

#include <algorithm>

namespace quorvale {
namespace {

// Both put the bar below the canvas.
constexpr Point kRest{300, 470};
// The bar starts 210 below the node's origin, so its top comes to kCanvas.height + 9.
constexpr double kYAfterResize = kCanvas.height - 201;

constexpr Rect kBarRect{-300, 210, 600, 38};
constexpr Rect kPaperRect{-292, 215, 464, 28};
constexpr Rect kMirrorRect{-284, 210, 448, 38};
constexpr Rect kCopyRect{178, 215, 54, 28};
constexpr Rect kPasteRect{238, 215, 54, 28};

constexpr std::size_t kFullChatInput = 100;

}  // namespace

SoftKeyboardInput::SoftKeyboardInput(AppRoot& hub) : Node(hub.stage), hub_(hub) {
    setPosition(kRest);
    hide();
    add<Box>(kBarRect, BoxStyle{theme::kPanel, 0, theme::kInk, 2});
    add<Box>(kPaperRect, theme::kPaperBox);
    mirror_ = &add<TextField>(kMirrorRect, theme::kOnPaper.sized(13));
    mirror_->setName("mirror");
    if (hub.device.desktop.processorArchitecture() == "x86") {
        platform::logDetail("{SOFT_KEYBOARD_DISABLED}");
        return;
    }
    Node& buttons = add();
    buttons.add<Button>(kCopyRect, "Copy").onTap([this] { onCopyTap(); });
    buttons.add<Button>(kPasteRect, "Paste").onTap([this] { onPasteTap(); });
    hub.events.screen_changed.connect(buttons,
                                      [&buttons](Screen screen) { buttons.setVisible(screen == Screen::kMain); });
    listen();
}

void SoftKeyboardInput::listen() {
    platform::Input& input = stage().input;
    input.soft_keyboard_shown.connect(*this, [this](Rect keyboard) { onKeyboardShown(keyboard); });
    input.soft_keyboard_hidden.connect(*this, [this] { onKeyboardHidden(); });
    input.key_pressed.connect(*this, [this, &input](const platform::KeyEvent& event) {
        // Without a soft keyboard to close, typing goes on after Enter.
        if (event.key != platform::Key::kEnter || !keyboard_up_) return;
        hide();
        input.setFocus(nullptr);
    });
    stage().resized.connect(*this, [this] { setY(kYAfterResize); });
    // A press on the mirror has taken the focus from the field, which would close the keyboard.
    pressed.connect(*this, [this] {
        if (field_) field_->focus();
    });
}

void SoftKeyboardInput::onKeyboardShown(Rect keyboard) {
    keyboard_up_ = true;
    show();
    auto* field = dynamic_cast<InputField*>(stage().input.focus());
    // With the focus on anything but an InputField, the bar shows but keeps its place and text.
    if (!field) return;
    field_ = *field;
    mirror_->setText(field->text());
    // Without this, a field edited earlier would go on writing into the mirror.
    mirroring_.cancelAll();
    field->edited.connect(mirroring_, [this, field] { mirror_->setText(field->text()); });

    // The mirror's bottom is at 210 + 38 = 248. A keyboard top at 150 covers 98, so the node goes
    // to -98 and the mirror ends at 150. The clamp stops at 210, where the mirror's top reaches 0.
    // A top of 0 counts as nothing covered.
    const double covered = keyboard.y == 0 ? 0 : kMirrorRect.bottom() - keyboard.y;
    setY(-std::clamp(covered, 0.0, kMirrorRect.y));
}

void SoftKeyboardInput::onKeyboardHidden() {
    keyboard_up_ = false;
    setPosition(kRest);
    field_ = {};
    mirror_->setText("");
    stage().input.setFocus(nullptr);
}

void SoftKeyboardInput::onCopyTap() {
    if (const InputField* chat = hub_.hooks.chat_input.get()) hub_.device.desktop.setClipboardText(chat->text());
}

void SoftKeyboardInput::onPasteTap() {
    InputField* chat = hub_.hooks.chat_input.get();
    const std::string clipboard = hub_.device.desktop.clipboardText();
    // Characters are counted, not bytes; from 100 on, nothing is pasted.
    if (!chat || clipboard.empty() || platform::characterCount(chat->text()) >= kFullChatInput) return;
    // A space parts old and new text: "hi" and "there" give "hi there".
    const std::string addition = chat->text().empty() ? clipboard : ' ' + clipboard;
    chat->setText(chat->text() + addition);
    mirror_->setText(mirror_->text() + addition);
}

}  // namespace quorvale
