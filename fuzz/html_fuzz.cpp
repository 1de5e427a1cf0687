/*
 * Feeds arbitrary bytes to the HTML reader twice, raw and escaped, and aborts when a run breaks a
 * promise. Both passes go through one helper that flattens the paragraphs into runs, so even empty
 * input must give a paragraph.
 */
#include <cmath>
#include <vector>

#include "fuzz.h"
#include "platform/string_tools.h"
#include "platform/text/html_reader.h"

namespace quorvale::fuzz {
namespace {

using namespace platform;

constexpr double kLargestLength = 10'000;

// NaN fails both comparisons, so it is refused along with negative and infinite lengths; 0 and
// 10,000 pass.
bool isDrawable(double length) {
    return length >= 0 && length <= kLargestLength;
}

std::vector<TextRun> runsOf(std::string_view html) {
    std::vector<Paragraph> paragraphs;
    readHtml(html, paragraphs);
    require(!paragraphs.empty(), "there is a paragraph");
    std::vector<TextRun> runs;
    for (const Paragraph& paragraph : paragraphs) runs.insert(runs.end(), paragraph.runs.begin(), paragraph.runs.end());
    return runs;
}

}  // namespace

void tryInput(std::string_view input) {
    for (const TextRun& run : runsOf(input)) {
        require(isDrawable(run.style.size.value_or(0)), "text has a size that can be drawn");
        require(!run.image || (isDrawable(run.image->size.width) && isDrawable(run.image->size.height)),
                "a picture has a size that can be drawn");
    }
    for (const TextRun& run : runsOf(escapeHtml(input))) {
        require(run.style == RunStyle{} && !run.image, "escaped text is no markup");
    }
    // The text isn't checked: only a crash would count here.
    plainTextOf(input);
}

}  // namespace quorvale::fuzz
