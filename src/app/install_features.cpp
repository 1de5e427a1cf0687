#include "app/install_features.h"

namespace quorvale {

void installFeatures(AppRoot&) {}

}  // namespace quorvale
