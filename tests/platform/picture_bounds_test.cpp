/*
 * Serves eight picture files to one UrlPicture through the scene's backend and checks for each
 * whether a picture appears, at what size, how long that took and how far resident memory rose.
 * The memory figures come from Linux's /proc. The scene and the widget are shared by all the
 * cases, so the picture is unloaded before the next file is loaded.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "common/widgets/url_picture.h"
#include "support/hostile_pictures.h"
#include "support/scene.h"
#include "support/temporary_folder.h"

namespace quorvale::test {
namespace {

// Far below the 11 to 32 s that the two hostile files below once held the game for, and the gigabytes that one took.
constexpr double kDeadlineSeconds = 5;
constexpr double kMostMegabytes = 256;

double statusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // The kernel gives these values in kB: a line "VmRSS:   2048 kB" leaves "   2048 kB" after the
    // field, stod skips the blanks and stops at the unit, and 2048 / 1024 gives 2.
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    ADD_FAILURE() << "no " << field;
    return 0;
}

// How far the resident memory rose, at its highest, while `work` ran.
double peakMegabytesWhile(const std::function<void()>& work) {
    // Writing 5 resets VmHWM to the present resident size. Without it the peak would still hold
    // the building of the files, where 120 texts of 7.9 MB alone come to 948 MB. The stream is a
    // temporary, so the write is flushed before the next line reads.
    std::ofstream("/proc/self/clear_refs") << "5";  // The peak starts again from here.
    const double before = statusMegabytes("VmRSS:");
    work();
    return statusMegabytes("VmHWM:") - before;
}

std::string flatPng(Scene& scene, Size pixels) {
    const TemporaryFolder folder;
    scene.stage()
        .device.graphics
        .render(kCanvas, pixels, {}, [](platform::Painter& painter) { painter.drawBox(kCanvas, {theme::kSun}); })
        ->savePng(folder.path() / "flat.png");
    return folder.read("flat.png");
}

TEST(Pictures, OutOfLineFilesStayEmptyAndLargeOnesShowScaledWithinTimeAndMemory) {
    Scene scene;
    // An empty `shown` means that no picture may appear. Otherwise the longer side comes to 100
    // and the proportions stay: 4000 by 3000 shows as 100 by 75.
    const struct {
        std::string_view what;
        std::string file;
        std::optional<Size> shown;
    } files[] = {
        {"70,000 scans of 4 bytes", progressiveJpeg(2048, 1024, 70'000), {}},
        {"120 texts of 7.9 MB", pngWithTexts(120, 7'900'000), {}},
        {"texts over a few KB", pngWithTexts(3, 3'000'000), {}},
        {"image data beyond its rows", withChunk(flatPng(scene, {100, 100}), "IDAT", std::string(200 << 10, '\0')), {}},
        {"a dozen scans", progressiveJpeg(2048, 1024, 11), Size{100, 50}},
        {"a short text", pngWithTexts(1, 2'000), Size{100, 100}},
        {"frames of an animation", withChunk(flatPng(scene, {100, 100}), "fdAT", std::string(64 << 10, '\0')),
         Size{100, 100}},
        {"12 million pixels", flatPng(scene, {4000, 3000}), Size{100, 75}},
    };
    auto& picture = scene.root().add<UrlPicture>();
    for (const auto& [what, file, shown] : files) {
        scene.backend.setPage("/picture", file);
        picture.unload();
        const auto started = std::chrono::steady_clock::now();
        const double megabytes = peakMegabytesWhile([&] {
            picture.loadPic("http://pictures.test/picture");
            scene.settle();
        });
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        EXPECT_LT(took.count(), kDeadlineSeconds) << what;
        EXPECT_LT(megabytes, kMostMegabytes) << what;
        EXPECT_EQ(picture.hasPicture(), shown.has_value()) << what;
        if (shown && picture.hasPicture()) EXPECT_EQ(picture.bounds().size(), *shown) << what;
    }
}

}  // namespace
}  // namespace quorvale::test
