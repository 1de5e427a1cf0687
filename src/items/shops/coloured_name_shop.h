#pragma once

#include <cstdint>
#include <string>

#include "common/coloured_name.h"
#include "common/widgets/balance_pill.h"
#include "common/widgets/field.h"
#include "shell/app_root.h"

namespace quorvale {

// The player types a name, colours it letter by letter, and buys it.
class ColouredNameShop : public Window {
public:
    static constexpr std::int64_t kPrice = 50;  // In premium cash.

    explicit ColouredNameShop(AppRoot& hub);

    void showReply(const std::string& result);
    // From the success page, only goes back to the shop.
    void close() override;

private:
    enum class Step { kTyping, kColouring, kFinished };

    void onNameEdited();
    void onColourEdited();
    void onSetTap();
    void onSaveTap();
    void onSubmitTap();
    void onClearTap();

    void showProgress();
    void showStep(Step step);
    void showSuccessPage();

    AppRoot& hub_;
    ColouredName name_;
    InputField& name_field_;
    TextField& preview_;
    TextField& instruction_;
    Box& swatch_;
    InputField& colour_field_;
    BalancePill& price_;
    Button& set_btn_;
    Button& save_btn_;
    Button& submit_btn_;
    Ref<Node> success_page_;
};

}  // namespace quorvale
