#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/text/text_style.h"

namespace quorvale::platform {

inline constexpr double kSmallestText = 9;

// How a run differs from its field's style.
struct RunStyle {
    std::optional<Color> color;
    std::optional<double> size;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string link;

    bool operator==(const RunStyle&) const = default;
};

struct InlineImage {
    std::string url;
    std::string id;
    Size size;
};

// Text in one style, or room for one picture.
struct TextRun {
    std::string text;
    RunStyle style;
    std::optional<InlineImage> image;
};

struct Paragraph {
    std::vector<TextRun> runs;
    std::optional<Align> align;
    // The text has no break before it: the paragraph before had grown too long to be shaped in one piece.
    bool continues = false;

    std::string text() const;
};

struct ShapeOptions {
    TextStyle style;
    std::optional<double> wrap_width;  // Lines are aligned within it. Nothing makes one line, from x 0.
    double shrink = 1;                 // Of every size, though none goes below kSmallestText.
};

// A paragraph as the text engine laid it out. Positions in it count characters.
class ShapedText {
public:
    virtual ~ShapedText() = default;

    // The widest line, by all lines.
    virtual Size size() const = 0;
    virtual int lineCount() const = 0;
    // Where a run lies: one rectangle for each line that it touches.
    virtual std::vector<Rect> boxesOf(std::size_t run) const = 0;

    // These are about the first line.
    virtual double caretX(std::size_t position) const = 0;
    virtual std::size_t positionAt(double x) const = 0;
    // Steps over everything that shows as one character.
    virtual std::size_t stepped(std::size_t position, bool forwards) const = 0;
};

}  // namespace quorvale::platform
