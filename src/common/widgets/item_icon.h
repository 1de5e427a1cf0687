#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/ids.h"
#include "common/widgets/theme.h"

namespace quorvale {

// An item's drawing in its colours, for a square. For a code that is no item it draws nothing.
Art itemArt(std::string_view code);

// The picture of one item, centred on its origin, with an amount in its lower right corner.
class ItemIcon : public Node {
public:
    enum class Ground { kPaper, kNone };

    ItemIcon(Stage& stage, double size, std::string_view code = "", Ground ground = Ground::kPaper);

    using Node::show;
    // False, and the icon is empty, for "" and for a code that is no item. The amount stays either way.
    bool show(std::string_view code);
    // "" while the icon is empty.
    const ItemCode& code() const { return code_; }

    // "" shows no amount.
    void setAmountText(std::string_view text);
    void setAmount(std::int64_t amount) { setAmountText(std::to_string(amount)); }
    std::string amountText() const;

protected:
    Rect contentBounds() const override { return square_; }
    void paint(platform::Painter& painter) const override;

private:
    Rect square_;
    Ground ground_;
    ItemCode code_;
    Art art_;
    // Null while there is no amount: most icons of a full grid never have one.
    Box* badge_ = nullptr;
    TextField* amount_ = nullptr;
};

}  // namespace quorvale
