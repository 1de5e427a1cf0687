#pragma once

#include <functional>
#include <vector>

#include "common/city_map.h"
#include "common/widgets/theme.h"

namespace quorvale {

// What can be done with a building or a stand. It opens at the pointer, and goes with a choice or when that leaves it.
class OptionMenu : public Node {
public:
    OptionMenu(Stage& stage, Point pointer, const std::vector<ObjectOption>& options,
               const std::function<void(ObjectAction)>& choose);
};

}  // namespace quorvale
