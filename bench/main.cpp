/*
 * Gathers the figures that the measures hand to report and check, then prints them, saves them and
 * turns them into the exit status. The benchmark library calls the measures from
 * RunSpecifiedBenchmarks, so the map is complete only after that.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "bench.h"
#include "platform/json.h"
#include "program/command_line.h"

namespace quorvale::test {
namespace {

struct Figure {
    double value;
    double budget;
    bool is_saved;

    // A value equal to its budget passes, which lets a count have a budget of 0; NaN never passes.
    bool isMet() const { return value <= budget; }
};

std::map<std::string, Figure> figures;

void printTable() {
    std::printf("\n%-28s %10s %10s\n", "figure", "measured", "budget");
    for (const auto& [key, figure] : figures) {
        std::printf("%-28s %10.2f %10g  %s\n", key.c_str(), figure.value, figure.budget,
                    figure.isMet() ? "ok" : "MISSED");
    }
}

bool saveFigures(const std::filesystem::path& path) {
    platform::Json values = platform::Json::object();
    for (const auto& [key, figure] : figures) {
        if (figure.is_saved) values[key] = figure.value;
    }
    return static_cast<bool>(std::ofstream(path) << values.dump(4) << std::endl);
}

}  // namespace

void runOnce(benchmark::State& state, void (*measure)()) {
    while (state.KeepRunning()) measure();
}

void report(const std::string& key, double value, double budget) {
    // A key given again replaces its earlier figure.
    figures[key] = {value, budget, true};
}

void check(const std::string& key, double value, double budget) {
    figures[key] = {value, budget, false};
}

}  // namespace quorvale::test

int main(int argc, char** argv) {
    using namespace quorvale::test;
    const quorvale::Program program{
        .name = "quorvale-bench",
        .forms = {"[--benchmark_filter=PATTERN]"},
        .about = "Measures the game against its budgets, and writes the figures to bench.json beside the program."};
    const bool wants_help = argc > 1 && std::string_view(argv[1]) == "--help";
    // The library takes its own options out of argv, so it must go before the program's parser; it
    // would also answer --help itself.
    if (!wants_help) benchmark::Initialize(&argc, argv);
    if (!program.parseOrExit(argc, argv).operands.empty()) return program.refuse("only options are taken");
    // Without this, a filter that matches nothing would pass, since all_of is true of an empty
    // map.
    if (benchmark::RunSpecifiedBenchmarks() == 0) return program.fail("nothing was measured");

    printTable();
    const auto path = std::filesystem::canonical("/proc/self/exe").replace_filename("bench.json");
    // Saved before the verdict, so a missed budget still leaves its figures on disk.
    if (!saveFigures(path)) return program.fail("can't write " + path.string());
    const bool all_met = std::ranges::all_of(figures, [](const auto& entry) { return entry.second.isMet(); });
    return all_met ? 0 : program.fail("a budget was missed");
}
