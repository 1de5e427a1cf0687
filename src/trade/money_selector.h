#pragma once

#include <cstdint>
#include <string_view>

#include "common/widgets/field.h"

namespace quorvale {

class AppRoot;
class BalancePill;

// One currency of the buyer's bid: its amount, and a button that opens a field to type another.
class MoneySelector : public Node {
public:
    struct Currency {
        std::string_view caption;
        Color color;
        std::string (*text)(std::int32_t amount);
        std::int64_t (*balance)(const AppRoot& hub);
    };
    static const Currency kCoins;
    static const Currency kGreenCash;

    MoneySelector(AppRoot& hub, const Currency& currency);

    void closeEntry() { setEntryOpen(false); }

    Signal<std::int32_t> selected;

private:
    void setEntryOpen(bool open);
    void onOkTap();

    AppRoot& hub_;
    const Currency& currency_;
    BalancePill& pill_;
    Node& entry_;
    InputField& field_;
};

}  // namespace quorvale
