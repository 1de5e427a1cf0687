/*
 * Stacks paragraphs parsed from HTML in a box and works out their line breaks and heights when
 * first asked. measures_ holds running totals, so the size is read from its last entry and visit
 * finds the first paragraph in view by binary search. Each question goes through measure, which
 * fits the text in one of three ways by its flow. Changes to the text or style clear measured_ and
 * drop the entries that no longer hold.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <utility>

#include "platform/string_tools.h"
#include "platform/text/html_reader.h"

namespace quorvale::platform {
namespace {

constexpr std::size_t kMostKeptShaped = 96;
constexpr std::size_t kLongestLine = 240;  // More characters than the canvas is wide.
constexpr double kShrinkStep = 0.92;
constexpr double kInkHeight = 1.15;  // Of a centred line, in ems.

Paragraph firstCharactersOf(const Paragraph& whole, std::size_t count) {
    Paragraph start;
    for (const TextRun& run : whole.runs) {
        if (count == 0) break;
        start.runs.push_back({firstCharacters(run.text, count), run.style, run.image});
        // A run costs at least one, so one without letters counts too. Of "abc" and "de", a count
        // of 4 leaves "abc" and "d".
        count -= std::max<std::size_t>(characterCount(start.runs.back().text), 1);
    }
    return start;
}

double largestSize(const std::vector<Paragraph>& paragraphs, double usual) {
    for (const Paragraph& paragraph : paragraphs) {
        for (const TextRun& run : paragraph.runs) usual = std::max(usual, run.style.size.value_or(0));
    }
    return usual;
}

}  // namespace

void TextLayout::clear() {
    paragraphs_.clear();
    restyle(box_, style_);
}

TextLayout::Appended TextLayout::append(std::string_view html) {
    const std::size_t first = paragraphs_.empty() ? 0 : paragraphs_.size() - 1;
    const std::size_t read = readHtml(html, paragraphs_);
    // The last paragraph may have grown, so its entry goes: of five measured, four stay. The other
    // flows fit all the text together and start over.
    measures_.resize(style_.flow == TextFlow::kParagraphs ? std::min(first, measures_.size()) : 0);
    measured_ = false;
    return {first, read};
}

double TextLayout::dropFirst(std::size_t count) {
    count = std::min(count, paragraphs_.size());
    if (count == 0) return 0;
    paragraphs_.erase(paragraphs_.begin(), paragraphs_.begin() + static_cast<std::ptrdiff_t>(count));
    measured_ = false;
    if (style_.flow != TextFlow::kParagraphs || measures_.size() < count) {
        measures_.clear();
        kept_.clear();
        return 0;
    }
    // Copied before the erase that removes it. With bottoms of 10, 30 and 45, dropping two leaves
    // one entry at 15 and returns 30.
    const Measure gone = measures_[count - 1];
    measures_.erase(measures_.begin(), measures_.begin() + static_cast<std::ptrdiff_t>(count));
    for (Measure& measure : measures_) {
        measure.bottom -= gone.bottom;
        measure.lines -= gone.lines;
    }
    std::erase_if(kept_, [count](std::size_t index) { return index < count; });
    for (std::size_t& index : kept_) index -= count;
    return gone.bottom;
}

void TextLayout::restyle(Size box, const TextStyle& style) {
    box_ = box;
    style_ = style;
    measures_.clear();
    measured_ = false;
}

void TextLayout::resize(Size box) {
    // Paragraphs are measured by the width alone.
    if (style_.flow != TextFlow::kParagraphs || box.width != box_.width) restyle(box, style_);
    box_ = box;
}

Size TextLayout::size() {
    measure();
    return measures_.empty() ? Size{} : Size{measures_.back().widest, measures_.back().bottom};
}

int TextLayout::lineCount() {
    measure();
    return measures_.empty() ? 0 : measures_.back().lines;
}

bool TextLayout::isCut() {
    measure();
    return cut_;
}

void TextLayout::visit(double from_y, double to_y, const Visitor& visitor) {
    measure();
    // The first paragraph that ends below from_y. With bottoms of 10, 30 and 45, a view from 10 to
    // 30 visits just the second.
    std::size_t index = std::ranges::upper_bound(measures_, from_y, {}, &Measure::bottom) - measures_.begin();
    for (; index < measures_.size(); ++index) {
        const double top = index == 0 ? 0 : measures_[index - 1].bottom;
        if (top >= to_y) return;
        const ShapedText& shaped = keepShaped(index);
        const double slack = style_.flow == TextFlow::kLine ? box_.width - shaped.size().width : 0;
        const double share = style_.align == Align::kLeft ? 0 : style_.align == Align::kCentre ? 0.5 : 1;
        visitor(shown(index), shaped, {slack * share, top});
    }
}

void TextLayout::measure() {
    // Set before the work, because fitBlock asks for size(), which calls measure again.
    if (std::exchange(measured_, true)) return;
    shrink_ = 1;
    cut_ = false;
    switch (style_.flow) {
        case TextFlow::kLine: return fitLine();
        case TextFlow::kBlock: return fitBlock();
        case TextFlow::kParagraphs: return measureParagraphs();
    }
}

void TextLayout::measureParagraphs() {
    const bool ends_with_break = !paragraphs_.empty() && paragraphs_.back().runs.empty();
    while (measures_.size() + ends_with_break < paragraphs_.size()) {
        measures_.push_back(measures_.empty() ? Measure{} : measures_.back());
        Measure& added = measures_.back();
        // The entry starts as a copy of the one before, to carry its totals on. The copied shape
        // must go, or keepShaped would take it for this paragraph's.
        added.shaped.reset();
        const ShapedText& shaped = keepShaped(measures_.size() - 1);
        added.bottom += shaped.size().height;
        added.widest = std::max(added.widest, shaped.size().width);
        added.lines += shaped.lineCount();
    }
}

void TextLayout::fitBlock() {
    const double largest = largestSize(paragraphs_, style_.size);
    measureParagraphs();
    // Each round wraps everything anew, since a smaller size breaks lines elsewhere. A largest
    // size of 20 goes to 18.4, then to about 16.9.
    while (size().height > box_.height && largest * shrink_ > kSmallestText) {
        shrink_ *= kShrinkStep;
        measures_.clear();
        measureParagraphs();
    }
}

void TextLayout::fitLine() {
    Paragraph whole;
    for (const Paragraph& paragraph : paragraphs_) {
        if (!whole.runs.empty() && !paragraph.runs.empty()) whole.runs.push_back({" "});
        whole.runs.insert(whole.runs.end(), paragraph.runs.begin(), paragraph.runs.end());
    }
    if (whole.runs.empty()) return;

    line_ = firstCharactersOf(whole, kLongestLine);
    // A field size of 11 in a box 23 high allows 20 at first, so HTML text of 40 starts with a
    // shrink of 0.5.
    const double largest = largestSize(paragraphs_, style_.size);
    // The box was made for the field's own size, not for one that HTML brings.
    shrink_ = std::min(std::max(style_.size, box_.height / kInkHeight) / largest, 1.0);
    std::shared_ptr<const ShapedText> shaped = shape(line_);
    while (shaped->size().width > box_.width && largest * shrink_ > kSmallestText) {
        // The 0.98 makes sure of progress when the text is barely too wide. A width of 125 in a
        // box of 100 goes straight to 0.8.
        shrink_ *= std::min(box_.width / shaped->size().width, 0.98);
        shaped = shape(line_);
    }

    cut_ = shaped->size().width > box_.width;
    // Starts near the box's edge and takes off a character at a time, since the "…" needs room as
    // well.
    for (std::size_t count = shaped->positionAt(box_.width); shaped->size().width > box_.width && count > 0;) {
        line_ = firstCharactersOf(whole, --count);
        // The "…" takes over the style of the run before it, link included, so a tap on it follows
        // that link.
        line_.runs.push_back({"…", line_.runs.empty() ? RunStyle{} : line_.runs.back().style});
        shaped = shape(line_);
    }
    measures_.push_back({shaped->size().height, shaped->size().width, 1, shaped});
}

const Paragraph& TextLayout::shown(std::size_t index) const {
    return style_.flow == TextFlow::kLine ? line_ : paragraphs_[index];
}

std::shared_ptr<const ShapedText> TextLayout::shape(const Paragraph& paragraph) const {
    const bool wraps = style_.flow != TextFlow::kLine;
    return graphics_.shape(paragraph, {style_, wraps ? std::optional(box_.width) : std::nullopt, shrink_});
}

const ShapedText& TextLayout::keepShaped(std::size_t index) {
    if (!measures_[index].shaped) {
        if (kept_.size() == kMostKeptShaped) {
            // The index may lie past the end once append or restyle has dropped entries. Only the
            // shape is given up; the totals stay, so positions need no new measuring.
            if (kept_.front() < measures_.size()) measures_[kept_.front()].shaped.reset();
            kept_.pop_front();
        }
        kept_.push_back(index);
        measures_[index].shaped = shape(shown(index));
    }
    return *measures_[index].shaped;
}

}  // namespace quorvale::platform
