#pragma once

namespace quorvale::platform {
class Graphics;
}

namespace quorvale::test {

// The first call starts Qt, off screen.
platform::Graphics& sharedGraphics();

}  // namespace quorvale::test
