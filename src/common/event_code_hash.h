#pragma once

#include <string_view>

namespace quorvale {

// What the answer of a code event is sent and stored as. Case doesn't count, blanks do.
double eventCodeHash(std::string_view text);

}  // namespace quorvale
