#include "platform/text/input_field.h"

#include <algorithm>

#include "platform/stage.h"
#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

constexpr Duration kBlinkTime = 530ms;
constexpr double kCaretWidth = 1;
constexpr double kHintOpacity = 0.55;
constexpr Color kSelectionColor = Color::rgb(0x4DB4FF).faded(0.5);
// Even a field without a limit can't be made to shape a whole pasted book.
constexpr std::size_t kLongestText = 2000;

}  // namespace

InputField::InputField(Stage& stage, Rect rect, const TextStyle& style)
    : Node(stage), size_(rect.size()), style_(style) {
    setPosition(rect.topLeft());
    pressed.connect(*this, [this](Point pointer) { beginSelecting(pointer); });
    double_tapped.connect(*this, [this] { handleShortcut('A'); });
}

void InputField::setText(std::string_view text) {
    text_ = encodeUtf8(decodeUtf8(text));
    composing_.clear();
    reshape();
    moveCaret(characterCount(text_), false);
}

void InputField::setHint(std::string_view hint) {
    hint_ = hint;
    if (name().empty()) setName(hint_);
    reshape();
}

void InputField::setMaxLength(std::size_t length) {
    max_length_ = length;
}
void InputField::setAllowed(std::string_view characters) {
    allowed_ = decodeUtf8(characters);
}
void InputField::focus() {
    stage().input.setFocus(this);
}

void InputField::focusChanged(bool focused) {
    focused_ = focused;
    composing_.clear();
    reshape();
    moveCaret(caret_, false);
    focus_changed.emit(focused);
}

void InputField::handleKey(const KeyEvent& event) {
    const bool has_selection = caret_ != anchor_;
    const auto neighbour = [this](bool forwards) { return text_.empty() ? 0 : shaped().stepped(caret_, forwards); };
    switch (event.key) {
        case Key::kLeft:
        case Key::kRight: {
            const bool forwards = event.key == Key::kRight;
            const std::size_t edge = forwards ? std::max(caret_, anchor_) : std::min(caret_, anchor_);
            return moveCaret(has_selection && !event.shift ? edge : neighbour(forwards), event.shift);
        }
        case Key::kHome: return moveCaret(0, event.shift);
        case Key::kEnd: return moveCaret(characterCount(text_), event.shift);
        case Key::kBackspace:
        case Key::kDelete:
            if (!has_selection) moveCaret(neighbour(event.key == Key::kDelete), true);
            return replaceSelection("");
        case Key::kEnter: return submitted.emit();
        default:
            if (event.key == Key::kLetter && event.control) handleShortcut(event.letter);
    }
}

void InputField::handleShortcut(char letter) {
    Desktop& desktop = stage().device.desktop;
    if (letter == 'A') {
        anchor_ = 0;
        moveCaret(characterCount(text_), true);
    } else if (letter == 'V') {
        if (const std::string pasted = desktop.clipboardText(); !pasted.empty()) replaceSelection(pasted);
    } else if ((letter == 'C' || letter == 'X') && caret_ != anchor_) {
        desktop.setClipboardText(encodeUtf8(selection()));
        if (letter == 'X') replaceSelection("");
    }
}

void InputField::handleText(const TextEvent& event) {
    composing_ = event.composing;
    reshape();
    if (!event.committed.empty()) replaceSelection(event.committed);
}

std::u32string InputField::selection() const {
    const auto [from, to] = std::minmax(caret_, anchor_);
    return decodeUtf8(text_).substr(from, to - from);
}

void InputField::replaceSelection(std::string_view typed) {
    std::u32string characters = decodeUtf8(text_);
    const std::size_t from = std::min(caret_, anchor_);
    characters.erase(from, selection().size());

    std::u32string accepted = decodeUtf8(typed);
    std::erase_if(accepted, [this](char32_t character) {
        return character < U' ' || character == U'\x7F' ||
               (!allowed_.empty() && allowed_.find(character) == allowed_.npos);
    });
    // What is refused must not wipe out the selection.
    if (accepted.empty() && !typed.empty()) return;
    const std::size_t limit = max_length_ > 0 ? max_length_ : kLongestText;
    accepted.resize(std::min(accepted.size(), limit - std::min(limit, characters.size())));

    const std::string before = std::exchange(text_, encodeUtf8(characters.insert(from, accepted)));
    reshape();
    moveCaret(from + accepted.size(), false);
    if (text_ != before) edited.emit();
}

void InputField::moveCaret(std::size_t position, bool selecting) {
    caret_ = std::min(position, characterCount(text_));
    if (!selecting) anchor_ = caret_;
    caret_lit_ = focused_;
    invalidate();
    blinking_.cancelAll();
    if (!focused_) return;
    stage().clock.every(blinking_, kBlinkTime, [this] {
        caret_lit_ = !caret_lit_;
        invalidate();
    });
}

void InputField::beginSelecting(Point pointer) {
    moveCaret(positionAt(pointer), false);
    selecting_.cancelAll();
    stage().input.pointer_moved.connect(selecting_, [this](Point moved) { moveCaret(positionAt(moved), true); });
    stage().input.pointer_released.connect(selecting_, [this] { selecting_.cancelAll(); });
}

std::size_t InputField::positionAt(Point pointer) const {
    return text_.empty() ? 0 : shaped().positionAt(fromScene(pointer).x - textX());
}

void InputField::reshape() {
    shaped_.reset();
    invalidate();
}

const ShapedText& InputField::shaped() const {
    if (shaped_) return *shaped_;
    const std::string before = firstCharacters(text_, caret_);
    Paragraph line{{{before}, {composing_, {.underline = true}}, {text_.substr(before.size())}}};
    TextStyle style = style_;
    if (text_.empty() && composing_.empty()) {
        line.runs = {{hint_}};
        style.color = style.color.faded(kHintOpacity);
    }
    return *(shaped_ = stage().device.graphics.shape(line, {style}));
}

// Text that is too long for the field slides just far enough to keep the caret in view.
double InputField::textX() const {
    const double room = size_.width - kCaretWidth;
    const double slack = room - shaped().size().width;
    if (slack >= 0) return style_.align == Align::kLeft ? 0 : style_.align == Align::kCentre ? slack / 2 : slack;
    const double caret_x = shaped().caretX(caret_ + characterCount(composing_));
    scroll_ = std::clamp(std::clamp(scroll_, caret_x - std::max(room, 0.0), caret_x), 0.0, -slack);
    return -scroll_;
}

void InputField::paint(Painter& painter) const {
    const ShapedText& line = shaped();
    const double height = line.size().height;
    const Point at{textX(), (size_.height - height) / 2};
    const double caret_x = at.x + line.caretX(caret_ + characterCount(composing_));
    painter.push({});
    painter.clip(contentBounds());
    if (caret_ != anchor_) {
        painter.drawBox(Rect::between({at.x + line.caretX(anchor_), at.y}, {caret_x, at.y + height}),
                        {kSelectionColor});
    }
    painter.drawText(at, line);
    if (caret_lit_) painter.drawBox({caret_x, at.y, kCaretWidth, height}, {style_.color});
    painter.pop();
}

}  // namespace quorvale::platform
