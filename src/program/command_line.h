#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace quorvale {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadUsage = 2;

// A line on standard output, at once: another program may be waiting for it.
void say(const std::string& line);

struct Option {
    std::string_view name;        // With its dashes.
    std::string_view value_name;  // Empty for an option that takes no value.
    std::string_view help;
};

// What a program was asked to do.
struct CommandLine {
    std::map<std::string, std::string, std::less<>> options;
    std::vector<std::string> operands;

    bool has(const Option& option) const { return options.contains(option.name); }
    std::optional<std::string> value(const Option& option) const;
};

// How a program is called. Every program also has --help and --version.
struct Program {
    std::string_view name;
    std::vector<std::string_view> forms;  // What may follow the name, one line of the help each.
    std::string_view about;
    std::vector<Option> options;

    // A value follows its option, as the next argument or after "=". After "--" everything is an operand.
    platform::Result<CommandLine> parse(std::span<const std::string> arguments) const;
    // Ends the process after answering --help or --version, or refusing the arguments.
    CommandLine parseOrExit(int argc, char** argv) const;

    // Each says so in one line and returns the exit code.
    int refuse(std::string_view reason) const;
    int fail(std::string_view reason) const;
};

}  // namespace quorvale
