#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "common/widgets/button.h"

namespace quorvale {

// A row of buttons that share a rectangle, of which at most one is lit.
class Tabs : public Node {
public:
    Tabs(Stage& stage, Rect rect, const std::vector<std::string_view>& captions);

    // Lights a tab, or none, without reporting it.
    void select(std::optional<std::size_t> index);

    // A tab was tapped, and is lit now.
    Signal<std::size_t> chosen;

private:
    std::vector<Button*> buttons_;
};

}  // namespace quorvale
