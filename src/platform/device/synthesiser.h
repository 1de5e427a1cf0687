#pragma once

#include <string_view>
#include <vector>

#include "platform/result.h"

// A sound is a recipe in assets/sounds/<name>.json: voices that are added together.
//
//   {"voices": [{"wave": "sine", "pitch": [440, 880], "length": 0.2, "volume": 0.3},
//               {"wave": "noise", "start": 0.1, "length": 0.3, "lowpass": [4000, 300]}]}
//
//   wave      "sine", "triangle", "square" or "noise"                                    (sine)
//   pitch     Hz                                                                         (440)
//   start     seconds into the sound                                                     (0)
//   length    seconds; a sound ends within 10                                            (0.1)
//   volume    0 to 1; a sound that peaks at 0.2 to 0.4 sits well among the others        (0.25)
//   attack    seconds in which the voice swells                                          (0.004)
//   decay     how it then fades: 0 holds the level, 1 falls evenly, 4 is a short pluck   (2)
//   lowpass   Hz above which it is muffled                                               (none)
//   highpass  Hz below which it is thinned                                               (none)
//
// Each value in Hz is a number, or [from, to] for a glide over the voice's length.
namespace quorvale::platform {

// Sound is one channel at this rate, with samples from -1 to 1.
inline constexpr int kSampleRate = 48'000;
using Samples = std::vector<float>;

// An unknown key or a value out of range is an error, so that a slip in a recipe doesn't pass unheard.
Result<Samples> synthesise(std::string_view recipe);

}  // namespace quorvale::platform
