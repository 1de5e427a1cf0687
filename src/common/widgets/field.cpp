/*
 * Puts an input field inside a paper box and returns the field. Signals tie the two: focus
 * restyles the box, and a press on the box focuses the field.
 */
#include "common/widgets/field.h"

namespace quorvale {
namespace {

constexpr double kTextInset = 8;
constexpr BoxStyle kFocusedBox{platform::kWhite, theme::kPaperBox.radius, theme::kSun, 2};

}  // namespace

InputField& addField(Node& parent, Rect rect, std::string_view hint) {
    Box& box = parent.add<Box>(rect, theme::kPaperBox);
    const Rect line{rect.x + kTextInset, rect.y, rect.width - 2 * kTextInset, rect.height};
    InputField& field = box.add<InputField>(line, theme::kOnPaper);
    field.setHint(hint);
    field.focus_changed.connect(box, [&box](bool focused) { box.setStyle(focused ? kFocusedBox : theme::kPaperBox); });
    // The field is narrower than its box by kTextInset on each side, and this makes those margins
    // work too.
    box.pressed.connect(field, [&field] { field.focus(); });
    return field;
}

InputField& addAmountField(Node& parent, Rect rect, std::string_view hint) {
    InputField& field = addField(parent, rect, hint);
    // There is no sign or point among these, but the text can still be empty.
    field.setAllowed(kDigits);
    return field;
}

}  // namespace quorvale
