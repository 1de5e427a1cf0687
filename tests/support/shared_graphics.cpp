#include "support/shared_graphics.h"

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_graphics.h"

namespace quorvale::test {

// Never destroyed: Qt can't be taken down among the static objects.
platform::Graphics& sharedGraphics() {
    [[maybe_unused]] static auto* const kApplication =
        new platform::QtApplication(platform::QtApplication::Display::kNone);
    static auto* const kGraphics = new platform::QtGraphics;
    return *kGraphics;
}

}  // namespace quorvale::test
