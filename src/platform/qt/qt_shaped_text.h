#pragma once

#include <QTextLayout>
#include <cstdint>
#include <vector>

#include "platform/text/rich_text.h"

namespace quorvale::platform {

class QtShapedText : public ShapedText {
public:
    QtShapedText(const Paragraph& paragraph, const ShapeOptions& options);

    // The same for any two that look the same.
    std::uint64_t key() const { return key_; }
    // Around all that `draw` may touch.
    Rect inkBounds() const { return ink_bounds_; }
    void draw(QPainter& painter) const;

    Size size() const override { return size_; }
    int lineCount() const override { return layout_.lineCount(); }
    std::vector<Rect> boxesOf(std::size_t run) const override;
    double caretX(std::size_t position) const override;
    std::size_t positionAt(double x) const override;
    std::size_t stepped(std::size_t position, bool forwards) const override;

private:
    void breakLines(std::optional<double> wrap_width);
    // Between our characters and Qt's 16-bit units.
    int unitsBefore(std::size_t position) const;
    std::size_t charactersBefore(int unit) const;

    QTextLayout layout_;
    std::vector<int> run_starts_;  // One more than there are runs.
    std::uint64_t key_ = 0;
    Size size_;
    Rect ink_bounds_;
};

}  // namespace quorvale::platform
