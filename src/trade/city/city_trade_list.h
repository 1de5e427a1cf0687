#pragma once

#include <vector>

#include "common/city_trade.h"
#include "common/widgets/window.h"

namespace quorvale {

class CityMapBox;

// The city's open trades. A tap on one reports its seller and closes the list.
class CityTradeList : public Window {
public:
    // The map knows the traders' names.
    CityTradeList(Stage& stage, const std::vector<CityTradeEntry>& entries, const CityMapBox& map_box,
                  const platform::Callback<const PlayerId&>& chosen);
};

}  // namespace quorvale
