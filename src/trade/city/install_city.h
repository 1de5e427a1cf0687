#pragma once

namespace quorvale {

class AppRoot;

void installCity(AppRoot& hub);

}  // namespace quorvale
