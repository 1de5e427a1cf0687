/*
 * Copies the settings of one section into the callers' variables, picking the check and the
 * conversion by the type each one points to. The file's outline is checked first, sections of
 * other readers included, so a misspelt section stops every reader before anything is written. A
 * key that the file leaves out keeps the value its variable had.
 */
#include "program/settings_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/json.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

using platform::concat;
using platform::Error;
using platform::Json;

constexpr std::string_view kSections[] = {"game", "server"};

platform::Result<> assign(std::string* target, const Json& value) {
    if (!value.is_string()) return Error{"must be a text in double quotes"};
    *target = value.get<std::string>();
    return {};
}

platform::Result<> assign(double* target, const Json& value) {
    if (!value.is_number() || value.get<double>() < 0) return Error{"must be a number, 0 or more"};
    *target = value.get<double>();
    return {};
}

platform::Result<> assign(std::uint16_t* target, const Json& value) {
    // The range is checked before the conversion, which would turn 65536 into 0. A negative number
    // or one with a fraction, even 80.0, isn't held as unsigned and is refused too.
    if (!value.is_number_unsigned() || value > UINT16_MAX) return Error{"must be a whole number from 0 to 65535"};
    *target = value.get<std::uint16_t>();
    return {};
}

platform::Result<> assign(std::size_t* target, const Json& value) {
    if (!value.is_number_unsigned()) return Error{"must be a whole number, 0 or more"};
    *target = value.get<std::size_t>();
    return {};
}

}  // namespace

platform::Result<> applySettings(const std::filesystem::path& file, std::string_view section,
                                 std::initializer_list<Setting> settings, OtherSettings others) {
    const auto slip = [&file](const auto&... pieces) { return Error{concat(file.string(), ": ", pieces...)}; };

    std::error_code unreachable;
    // No file means no overrides, which is a success. The error code keeps exists() from throwing.
    if (!std::filesystem::exists(file, unreachable)) return {};
    std::ifstream in(file);
    if (!in) return slip("can't be read");
    std::ostringstream text;
    text << in.rdbuf();

    const std::optional<Json> sections = platform::parseJson(text.str());
    if (!sections || !sections->is_object()) return slip("not a JSON object");
    for (const auto& entry : sections->items()) {
        if (std::ranges::count(kSections, entry.key()) == 0) return slip("unknown section '", entry.key(), "'");
        if (!entry.value().is_object()) return slip("'", entry.key(), "' must be an object");
    }

    for (const auto& entry : platform::field(*sections, section).items()) {
        const auto setting = std::ranges::find(settings, entry.key(), &Setting::key);
        if (setting == settings.end()) {
            // For a reader that shares its section, as loadServerPort() does: the key is left for
            // the other program to check.
            if (others == OtherSettings::kAnothers) continue;
            return slip("unknown setting '", section, '.', entry.key(), "'");
        }
        // The variant's pointer type selects the overload of assign(), so a new type of target
        // needs one of its own. Settings are written one by one: after an error, those that came
        // before it have already changed.
        const auto assigned = std::visit([&](auto* target) { return assign(target, entry.value()); }, setting->target);
        if (!assigned) return slip("'", section, '.', entry.key(), "' ", assigned.error().text);
    }
    return {};
}

}  // namespace quorvale
