/*
 * Lays out one paragraph with Qt's text layout, four units to the point, and answers questions
 * about it in points. The constructor joins the runs into one string, hashes what shapes their
 * look into the key, and breaks the lines, which also settles the size and ink bounds. Drawing,
 * run boxes and caret positions then read that finished layout. Positions from outside count whole
 * characters, while Qt counts 16-bit units, so they are converted on the way in and out.
 */
#include "platform/qt/qt_shaped_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/hash.h"
#include "platform/qt/qt_values.h"

namespace quorvale::platform {
namespace {

// Qt's font sizes are whole pixels, so text is laid out this much larger and drawn smaller: the lines then break in the
// same places at every size of the window.
constexpr double kUnitsPerPoint = 4;
// In layout units: the width given to a line that must not wrap, and the farthest point looked up
// in one.
constexpr double kUnbounded = 1e6;
constexpr double kOverhang = 2;  // Of italics and accents.
constexpr double kLineHeight = 1.25;
constexpr QChar kImageRoom = QChar::Nbsp;

QFont fontOf(double size, bool bold) {
    // The medium weight is a family of its own in some installations.
    QFont font(bold ? QStringList{"Quicksand"} : QStringList{"Quicksand Medium", "Quicksand"});
    font.setWeight(bold ? QFont::Bold : QFont::Medium);
    // Fractions are cut off: 13.3 gives 53 units, or 13.25 points. Qt refuses a pixel size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(size * kUnitsPerPoint)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

// Shrinking stops at the smallest text size, but text that is smaller to begin with keeps its
// size. Were that limit 10, a size of 20 shrunk by 0.4 would give 10 and a size of 8 would stay 8.
double shrunk(double size, const ShapeOptions& options) {
    return std::max(size * options.shrink, std::min(size, kSmallestText));
}

// A picture's place is one blank, as tall as the picture and spaced out to its width.
QFont fontForImage(Size size) {
    QFont font = fontOf(size.height / kLineHeight, false);
    const double blank = QFontMetricsF(font).horizontalAdvance(kImageRoom);
    // Letter spacing is added to the blank's own advance: for a picture 30 wide and a blank of 20
    // units it is 120 - 20 = 100.
    font.setLetterSpacing(QFont::AbsoluteSpacing, size.width * kUnitsPerPoint - blank);
    return font;
}

// Tabs and the separators of Unicode would move text or break a line behind the layout's back.
QString printable(std::string_view text) {
    QString shown = platform::toQt(text);
    for (QChar& unit : shown) {
        // One unit replaces one unit, so the text keeps its length. Line feeds are below the blank
        // and are replaced as well.
        if (unit < u' ' || unit == QChar::LineSeparator || unit == QChar::ParagraphSeparator) unit = u' ';
    }
    return shown;
}

Qt::Alignment toQt(Align align) {
    return align == Align::kLeft ? Qt::AlignLeft : align == Align::kCentre ? Qt::AlignHCenter : Qt::AlignRight;
}

}  // namespace

QtShapedText::QtShapedText(const Paragraph& paragraph, const ShapeOptions& options) {
    const TextStyle& style = options.style;
    // An unwrapped line is given an enormous width, and centring in that would carry the text far
    // away.
    const Align align = options.wrap_width ? paragraph.align.value_or(style.align) : Align::kLeft;
    Hash hash;
    hash.add(static_cast<int>(align), options.wrap_width.value_or(0), style.size);

    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const TextRun& run : paragraph.runs) {
        const double size = shrunk(run.style.size.value_or(style.size), options);
        const bool bold = style.bold || run.style.bold;
        Color color = run.style.color.value_or(style.color);
        // A colour that a run brings itself is adjusted to the ground; the style's own is taken as
        // it is.
        if (run.style.color && style.ground) color = color.legibleOn(*style.ground);
        const Size image_size = run.image ? run.image->size : Size{};
        hash.add(run.text, size, bold, run.style.italic, run.style.underline, color, image_size.width,
                 image_size.height);

        QFont font = run.image ? fontForImage(image_size) : fontOf(size, bold);
        font.setItalic(run.style.italic);
        font.setUnderline(run.style.underline);
        QTextCharFormat format;
        format.setFont(font);
        format.setForeground(platform::toQt(color));

        // Runs of two letters, a picture and two letters start at 0, 2 and 3, and the closing
        // entry is 5. Each run thus ends where the next entry begins, and an empty one has equal
        // entries.
        run_starts_.push_back(text.size());
        text += run.image ? QString(kImageRoom) : printable(run.text);
        formats.push_back({run_starts_.back(), static_cast<int>(text.size()) - run_starts_.back(), format});
    }
    run_starts_.push_back(text.size());
    key_ = hash.value();

    // Absolute alignment keeps left and right as named, whatever the direction of the text.
    QTextOption flow(toQt(align) | Qt::AlignAbsolute);
    flow.setUseDesignMetrics(true);
    flow.setWrapMode(options.wrap_width ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    flow.setTextDirection(Qt::LeftToRight);
    // Blanks at the end then count towards the width.
    if (!options.wrap_width) flow.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setText(text);
    // Text without any runs still gets one line, and its height comes from this font.
    layout_.setFont(fontOf(shrunk(style.size, options), style.bold));
    layout_.setTextOption(flow);
    layout_.setFormats(formats);
    // Qt otherwise drops most of the layout once it ends, and would work it out again for each
    // drawing.
    layout_.setCacheEnabled(true);
    breakLines(options.wrap_width);
}

// Stacks the lines downwards, with size_.height as the running total in points. Setting a line's
// width is what fills it, so its height and natural width are read after that. The resulting width
// is that of the widest line, not the wrap width.
void QtShapedText::breakLines(std::optional<double> wrap_width) {
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(wrap_width ? *wrap_width * kUnitsPerPoint : kUnbounded);
        line.setPosition({0, size_.height * kUnitsPerPoint});
        size_.width = std::max(size_.width, line.naturalTextWidth() / kUnitsPerPoint);
        const Rect line_box{line.naturalTextRect().x() / kUnitsPerPoint, size_.height,
                            line.naturalTextWidth() / kUnitsPerPoint, line.height() / kUnitsPerPoint};
        ink_bounds_ = ink_bounds_.united(line_box.grown(kOverhang));
        size_.height = line_box.bottom();
    }
    layout_.endLayout();
}

// Leaves the painter scaled, so the caller has to save and restore it.
void QtShapedText::draw(QPainter& painter) const {
    painter.scale(1 / kUnitsPerPoint, 1 / kUnitsPerPoint);
    layout_.draw(&painter, {0, 0});
}

std::vector<Rect> QtShapedText::boxesOf(std::size_t run) const {
    std::vector<Rect> boxes;
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        const int from = std::max(run_starts_[run], line.textStart());
        const int to = std::min(run_starts_[run + 1], line.textStart() + line.textLength());
        if (from >= to) continue;
        boxes.push_back(Rect::between(Point{line.cursorToX(from), line.y()} * (1 / kUnitsPerPoint),
                                      Point{line.cursorToX(to), line.y() + line.height()} * (1 / kUnitsPerPoint)));
    }
    return boxes;
}

// Looks at the first line alone, as positionAt does.
double QtShapedText::caretX(std::size_t position) const {
    return layout_.lineAt(0).cursorToX(unitsBefore(position)) / kUnitsPerPoint;
}

std::size_t QtShapedText::positionAt(double x) const {
    return charactersBefore(layout_.lineAt(0).xToCursor(std::clamp(x * kUnitsPerPoint, 0.0, kUnbounded)));
}

// Qt steps over whole clusters: from before a letter with a combining accent, one step forwards
// passes both characters.
std::size_t QtShapedText::stepped(std::size_t position, bool forwards) const {
    const int unit = unitsBefore(position);
    return charactersBefore(forwards ? layout_.nextCursorPosition(unit) : layout_.previousCursorPosition(unit));
}

int QtShapedText::unitsBefore(std::size_t position) const {
    const QString text = layout_.text();
    int unit = 0;
    // A character beyond 16 bits takes two units, so position 2 in a letter, an emoji and a letter
    // is unit 3. Positions past the end stop at the end.
    for (; position > 0 && unit < text.size(); --position) unit += text[unit].isHighSurrogate() ? 2 : 1;
    return unit;
}

std::size_t QtShapedText::charactersBefore(int unit) const {
    return layout_.text().left(unit).toUcs4().size();
}

}  // namespace quorvale::platform
