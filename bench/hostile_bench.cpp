#include <malloc.h>

#include <algorithm>
#include <fstream>

#include "bench.h"
#include "common/messages/lobby.h"
#include "common/messages/shell.h"
#include "support/hostile_pictures.h"
#include "support/scripted_game.h"
#include "support/temporary_folder.h"

// What a server that means harm could send, through the game's own readers and windows: the worst frame while each
// payload arrives, and how much more the game holds once it has.
namespace quorvale::test {
namespace {

using platform::concat;
using enum RoomType;

constexpr int kFramesAfter = 90;  // Time enough for the pictures to come and for the windows to settle.

double heapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double statusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

// From here, the highest resident memory is counted again, from what the heap needs.
double residentMegabytesNow() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusMegabytes("VmRSS:");
}

std::string flatPng(const platform::Stage& stage, Size pixels) {
    const TemporaryFolder folder;
    stage.device.graphics
        .render(kCanvas, pixels, {}, [](platform::Painter& painter) { painter.drawBox(kCanvas, {theme::kSun}); })
        ->savePng(folder.path() / "flat.png");
    return folder.read("flat.png");
}

std::string repeatedLines(int count, std::string_view line) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += concat(i == 0 ? "" : ";", i, line);
    return lines;
}

// Ten alerts at once, then one every 2 s, each naming the picture of that name.
bool nameInAlerts(ScriptedGame& game, std::string_view name, int round) {
    constexpr int kFramesApart = 120;
    constexpr int kAlerts = 16;
    if (round % kFramesApart != 0) return true;
    for (int i = 0; i < (round == 0 ? 10 : 1); ++i) {
        game.backend.push(
            kMiniGame, msg::kAlert,
            concat("<img src='http://pictures.example/", name, "?", round, '-', i, "' width='100' height='100'>"));
    }
    return round < (kAlerts - 10) * kFramesApart;
}

struct Payload {
    std::string_view name;
    std::function<void(ScriptedGame&)> before;  // Not timed.
    // Each call is what arrives between two frames; false once there is no more.
    std::function<bool(ScriptedGame&, int round)> send;
};

const Payload kPayloads[] = {
    {"long_alert",
     {},
     [](ScriptedGame& game, int round) {
         game.backend.push(kMiniGame, msg::kAlert, std::string(500'000, 'w'));
         return round < 0;
     }},
    {"long_chat_word", [](ScriptedGame& game) { game.openSidePanel(); },
     [](ScriptedGame& game, int round) {
         game.backend.push(kLobby, msg::kChat, std::string(10 << 20, 'w'));
         return round < 0;
     }},
    {"alerts",
     {},
     [](ScriptedGame& game, int round) {
         for (int i = 0; i < 20'000; ++i) game.backend.push(kMiniGame, msg::kAlert, concat("Alert number ", i));
         return round < 0;
     }},
    {"players", [](ScriptedGame& game) { game.openSidePanel(); },
     [](ScriptedGame& game, int round) {
         for (int i = 0; i < 5'000; ++i) game.backend.push(kLobby, "pjoin", concat(i), concat(i, ";Player ", i, ";1;"));
         return round < 0;
     }},
    {"trade_log", [](ScriptedGame& game) { game.openFeature("Trade log"); },
     [](ScriptedGame& game, int round) {
         game.backend.push(kLobby, "upd_log", repeatedLines(80'000, " Get: afro:2,cap:1 Give: claws to: Bo"), "");
         return round < 10;
     }},
    {"large_pictures",
     [](ScriptedGame& game) {
         game.openSidePanel();
         game.backend.setPage("/large.png", flatPng(game.stage(), {2048, 2048}));
     },
     [](ScriptedGame& game, int round) {
         std::string line = "<p>";
         for (int i = 0; i < 1'600; ++i) line += concat("<img src='http://pictures.example/large.png?", round, i, "'>");
         game.backend.push(kLobby, msg::kChat, line);
         return round < 10;
     }},
    {"pictures",
     [](ScriptedGame& game) {
         game.openSidePanel();
         game.backend.setPage("/picture.png", flatPng(game.stage(), {1024, 1024}));
     },
     [](ScriptedGame& game, int round) {
         for (int i = 0; i < 1'600; ++i) {
             game.backend.push(
                 kMiniGame, msg::kAlert,
                 concat("<img src='http://pictures.example/picture.png?", round, '-', i, "' width=100 height=100>"));
         }
         return round < 10;
     }},
    // Ten at once, and then one in 2 s, as the pictures in texts are fetched.
    {"scans_jpeg", [](ScriptedGame& game) { game.backend.setPage("/scans.jpg", progressiveJpeg(2048, 1024, 70'000)); },
     [](ScriptedGame& game, int round) { return nameInAlerts(game, "scans.jpg", round); }},
    {"text_chunks_png", [](ScriptedGame& game) { game.backend.setPage("/texts.png", pngWithTexts(120, 7'900'000)); },
     [](ScriptedGame& game, int round) { return nameInAlerts(game, "texts.png", round); }},
    {"chat_lines",
     {},
     [](ScriptedGame& game, int round) {
         if (round == 100) {
             game.openSidePanel();
             return false;
         }
         for (int i = 0; i < 1'000; ++i) {
             game.backend.push(kLobby, msg::kChat, concat("<p>Line ", round, '-', i, ": ", std::string(80, 'x')));
         }
         return true;
     }},
};

MEASURE(HostileServer) {
    double worst_frame = 0;
    double most_megabytes = 0;
    for (const Payload& payload : kPayloads) {
        ScriptedGame game;
        game.stage().workers.setLockstep(false);  // As in the game: its frames never wait for a picture.
        if (payload.before) payload.before(game);
        FrameTimer timer(game.stage());
        timer.time(10);
        const double heap_before = heapMegabytes();
        const double resident_before = residentMegabytesNow();
        Times frames;
        for (int round = 0; payload.send(game, round); ++round) {
            frames.samples.push_back(millisecondsOf([&] { timer.runFrame(); }));
        }
        frames.samples.push_back(millisecondsOf([&] { timer.runFrame(); }));
        game.stage().workers.awaitIdle();  // Their results come in the frames after.
        for (const double frame : timer.time(kFramesAfter).samples) frames.samples.push_back(frame);
        const double megabytes = heapMegabytes() - heap_before;
        check(concat("hostile_", payload.name, "_peak_mb"), statusMegabytes("VmHWM:") - resident_before, 256);
        check(concat("hostile_", payload.name, "_frame_ms"), frames.worst(), 250);
        check(concat("hostile_", payload.name, "_mb"), megabytes, 64);
        worst_frame = std::max(worst_frame, frames.worst());
        most_megabytes = std::max(most_megabytes, megabytes);
    }
    report("hostile_frame_worst_ms", worst_frame, 250);
    report("hostile_heap_mb", most_megabytes, 64);
}

}  // namespace
}  // namespace quorvale::test
