#pragma once

#include <optional>

#include "platform/color.h"

namespace quorvale::platform {

enum class Align { kLeft, kCentre, kRight };

enum class TextFlow {
    kLine,       // One line, centred vertically. Too long, it shrinks as far as 9 points and is then cut with "…".
    kBlock,      // Wrapped, centred vertically. Too tall, it shrinks as far as 9 points and then scrolls.
    kParagraphs  // Wrapped, from the top. Too tall, it scrolls.
};

struct TextStyle {
    double size = 11;  // The height of the font's em, in canvas points.
    Color color = kWhite;
    bool bold = false;
    Align align = Align::kLeft;
    TextFlow flow = TextFlow::kLine;
    // What lies behind the text. The colours that HTML brings are shifted until they can be read on it.
    std::optional<Color> ground;

    template <typename T>
    constexpr TextStyle with(T TextStyle::*field, T value) const {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }
    constexpr TextStyle sized(double points) const { return with(&TextStyle::size, points); }
    constexpr TextStyle colored(Color other) const { return with(&TextStyle::color, other); }
    constexpr TextStyle bolded() const { return with(&TextStyle::bold, true); }
    constexpr TextStyle centred() const { return with(&TextStyle::align, Align::kCentre); }
    constexpr TextStyle rightAligned() const { return with(&TextStyle::align, Align::kRight); }
    constexpr TextStyle block() const { return with(&TextStyle::flow, TextFlow::kBlock); }
    constexpr TextStyle paragraphs() const { return with(&TextStyle::flow, TextFlow::kParagraphs); }
    constexpr TextStyle on(Color behind) const { return with(&TextStyle::ground, std::optional(behind)); }

    bool operator==(const TextStyle&) const = default;
};

}  // namespace quorvale::platform
