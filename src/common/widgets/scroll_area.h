#pragma once

#include <string_view>

#include "common/widgets/theme.h"

namespace quorvale {

// What the two kinds of list share: rows in content(), of which only a rectangle shows, and a line that says so while
// there are none. The content's origin is the rectangle's top-left corner.
class ScrollArea : public Node {
public:
    Node& content() const { return content_; }
    double contentHeight() const { return content_.bounds().bottom(); }

    // Call after adding, moving or removing rows.
    virtual void update();
    // Removes the rows for a reload: the list is not called empty until the next update.
    void clear();

protected:
    ScrollArea(Stage& stage, Rect view, std::string_view empty_text);

    const Size view_size_;

private:
    Node& content_;
    TextField& empty_note_;
};

}  // namespace quorvale
