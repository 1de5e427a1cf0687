#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/graphics.h"
#include "platform/text/rich_text.h"

namespace quorvale::platform {

// Paragraphs stacked in a box. Each is measured once, when somebody first asks, and only a few stay shaped: so text
// that is never shown costs nothing, and a long one costs no more per line than a short one.
class TextLayout {
public:
    // `top_left` is measured from the top of the whole text.
    using Visitor = std::function<void(const Paragraph&, const ShapedText&, Point top_left)>;

    TextLayout(Graphics& graphics, Size box, const TextStyle& style) : graphics_(graphics), box_(box), style_(style) {}

    const std::vector<Paragraph>& paragraphs() const { return paragraphs_; }
    void clear();
    struct Appended {
        std::size_t first_changed;  // Paragraph.
        std::size_t bytes_read;     // Of the HTML: what lies beyond was cut.
    };
    Appended append(std::string_view html);
    // Forgets the oldest paragraphs. Returns how much higher the text was with them, if that was known.
    double dropFirst(std::size_t count);

    Size box() const { return box_; }
    const TextStyle& style() const { return style_; }
    void restyle(Size box, const TextStyle& style);
    void resize(Size box);

    Size size();
    int lineCount();
    // Whether a single line had to be cut short.
    bool isCut();
    void visit(double from_y, double to_y, const Visitor& visitor);

private:
    // The totals run up to and including the paragraph.
    struct Measure {
        double bottom = 0;
        double widest = 0;
        int lines = 0;
        std::shared_ptr<const ShapedText> shaped;
    };

    void measure();
    void measureParagraphs();
    void fitBlock();
    void fitLine();
    const Paragraph& shown(std::size_t index) const;
    std::shared_ptr<const ShapedText> shape(const Paragraph& paragraph) const;
    const ShapedText& keepShaped(std::size_t index);

    Graphics& graphics_;
    Size box_;
    TextStyle style_;
    std::vector<Paragraph> paragraphs_;

    bool measured_ = false;
    double shrink_ = 1;
    bool cut_ = false;
    Paragraph line_;  // What is shown of all the paragraphs when they flow as one line.
    std::vector<Measure> measures_;
    std::deque<std::size_t> kept_;
};

}  // namespace quorvale::platform
