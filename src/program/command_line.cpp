/*
 * Turns a program's arguments into options and operands by one table of known options, from which
 * the help text is built too. parse() only reports what is wrong; parseOrExit() acts on it, so a
 * slip in the arguments ends the process before --help or --version is considered.
 */
#include "program/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/string_tools.h"

namespace quorvale {
namespace {

using platform::concat;
using platform::Error;

constexpr Option kHelp{"--help", "", "show this text"};
constexpr Option kVersion{"--version", "", "show the version"};
constexpr std::size_t kHelpColumn = 22;

// The program's own options come first, both in the help and in the search by parse().
std::vector<Option> allOptionsOf(const Program& program) {
    std::vector<Option> options = program.options;
    options.insert(options.end(), {kHelp, kVersion});
    return options;
}

std::string helpOf(const Program& program) {
    std::string text;
    for (const std::string_view form : program.forms) {
        text += concat(text.empty() ? "Usage: " : "       ", program.name, ' ', form, '\n');
    }
    text += concat('\n', program.about, "\n\n");
    for (const Option& option : allOptionsOf(program)) {
        // With no value name, `--help` takes 9 characters here and is padded to 22. At 21 one
        // blank still parts it from its help; from 22 on the help moves to the next line, indented
        // by as much.
        std::string usage = concat("  ", option.name, ' ', option.value_name);
        // An option too long for its column has its help on a line of its own.
        if (usage.size() < kHelpColumn) {
            usage.resize(kHelpColumn, ' ');
        } else {
            usage = concat(usage, '\n', std::string(kHelpColumn, ' '));
        }
        text += concat(usage, option.help, '\n');
    }
    return text;
}

[[noreturn]] void answer(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::exit(EXIT_SUCCESS);
}

}  // namespace

void say(const std::string& line) {
    std::puts(line.c_str());
    // Output to a pipe would otherwise stay in the buffer until that fills or the process ends.
    std::fflush(stdout);
}

std::optional<std::string> CommandLine::value(const Option& option) const {
    const auto found = options.find(option.name);
    if (found == options.end()) return std::nullopt;
    return found->second;
}

platform::Result<CommandLine> Program::parse(std::span<const std::string> arguments) const {
    const std::vector<Option> known = allOptionsOf(*this);
    CommandLine line;
    for (auto next = arguments.begin(); next != arguments.end();) {
        // `next` already stands on the following argument, which may turn out to be this option's
        // value.
        const std::string& argument = *next++;
        if (argument == "--") {
            line.operands.insert(line.operands.end(), next, arguments.end());
            break;
        }
        if (!argument.starts_with('-')) {
            line.operands.push_back(argument);
            continue;
        }

        // Without "=" this is npos, and the whole argument is the name. A lone "-" gets here too
        // and is refused as unknown.
        const std::size_t equals = argument.find('=');
        const std::string given = argument.substr(0, equals);
        const auto option = std::ranges::find(known, given, &Option::name);
        if (option == known.end()) return Error{concat("unknown option '", given, "'")};

        const bool takes_value = !option->value_name.empty();
        std::string value;
        if (equals != std::string::npos) {
            if (!takes_value) return Error{concat(given, " takes no value")};
            value = argument.substr(equals + 1);
        } else if (takes_value && next != arguments.end() && !next->starts_with("--")) {
            // A value that begins with "--" can only be given after "=", so that a forgotten value
            // doesn't swallow the next option. One with a single dash, such as -5, is taken.
            value = *next++;
        }
        // Catches `--name=` as well as an option at the end of the line.
        if (takes_value && value.empty()) return Error{concat(given, " needs a value: ", option->value_name)};
        // If an option is repeated, its last value stands.
        line.options[given] = std::move(value);
    }
    return line;
}

CommandLine Program::parseOrExit(int argc, char** argv) const {
    // Skips the program's name; with an `argc` of 0 the range is empty rather than starting past
    // its end.
    const platform::Result<CommandLine> line = parse(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (!line) std::exit(refuse(line.error().text));
    if (line->has(kHelp)) answer(helpOf(*this));
    if (line->has(kVersion)) answer(concat(name, ' ', QUORVALE_VERSION, '\n'));
    return *line;
}

int Program::refuse(std::string_view reason) const {
    // Prints through fail() but drops its exit code, so that bad usage can be told from other
    // failures.
    fail(concat(reason, " (try --help)"));
    return kExitBadUsage;
}

int Program::fail(std::string_view reason) const {
    std::fputs(concat(name, ": ", reason, '\n').c_str(), stderr);
    return kExitFailure;
}

}  // namespace quorvale
