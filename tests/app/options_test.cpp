/*
 * Tests how a program reads its arguments and its settings file. The command line cases give
 * argument lists to a sample Program and check the parsed line or the exact error. The settings
 * cases write a settings.json into a temporary folder and apply its "game" section to three
 * variables that start with defaults.
 */
#include <gmock/gmock.h>

#include "program/command_line.h"
#include "program/settings_file.h"
#include "support/temporary_folder.h"

namespace quorvale::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using Arguments = std::vector<std::string>;

constexpr Option kData{"--data", "DIR"};
constexpr Option kName{"--name", "NAME"};
constexpr Option kLoud{"--loud"};
const Program kProgram{.name = "sample", .options = {kData, kName, kLoud}};

TEST(CommandLine, TakesOptionsAndOperandsInAnyOrder) {
    // The name is split at its first "=", which leaves "x=y" as the value. After "--" everything
    // is an operand, so "--loud" lands there and doesn't set the flag.
    const auto line = kProgram.parse(Arguments{"one", "--data", "a b", "--name=x=y", "two", "--", "--loud"});

    ASSERT_TRUE(line);
    EXPECT_EQ(line->value(kData), "a b");
    EXPECT_EQ(line->value(kName), "x=y");
    EXPECT_FALSE(line->has(kLoud));
    EXPECT_THAT(line->operands, ElementsAre("one", "two", "--loud"));
}

TEST(CommandLine, SaysWhatIsWrong) {
    // The first error names the option without its value, so "secret" is not repeated. An option
    // can't serve as the value of another, and an empty value counts as none.
    const std::pair<Arguments, std::string> cases[] = {
        {{"--dat=secret"}, "unknown option '--dat'"},        {{"-x"}, "unknown option '-x'"},
        {{"--data"}, "--data needs a value: DIR"},           {{"--data="}, "--data needs a value: DIR"},
        {{"--data", "--loud"}, "--data needs a value: DIR"}, {{"--loud=no"}, "--loud takes no value"},
    };
    for (const auto& [arguments, error] : cases) {
        const auto line = kProgram.parse(arguments);
        ASSERT_FALSE(line) << error;
        EXPECT_EQ(line.error().text, error);
    }
}

// GoogleTest makes a new fixture for each test, so the folder starts empty and the variables at
// their defaults.
struct SettingsFile : testing::Test {
    platform::Result<> apply() {
        // Settings are written through these pointers, and the type behind each decides which JSON
        // values it takes.
        return applySettings(folder.path() / "settings.json", "game",
                             {{"word", &word}, {"rate", &rate}, {"count", &count}});
    }

    TemporaryFolder folder;
    std::string word = "default";
    double rate = 1;
    std::size_t count = 1;
};

TEST_F(SettingsFile, OverridesOnlyWhatItsSectionNames) {
    // There is no file yet, and that is no error.
    EXPECT_TRUE(apply());
    // The word under "server" must not reach the variable, though it has the same key.
    folder.write("settings.json", R"({"game": {"rate": 2.5, "count": 7}, "server": {"word": "other"}})");

    EXPECT_TRUE(apply());
    EXPECT_EQ(word, "default");
    EXPECT_EQ(rate, 2.5);
    EXPECT_EQ(count, 7);
}

TEST_F(SettingsFile, RefusesEverySlip) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"game": {"word": "x",}})", "not a JSON object"},
        {R"({"word": "x"})", "unknown section 'word'"},
        {R"({"game": []})", "'game' must be an object"},
        {R"({"game": {"wrod": "x"}})", "unknown setting 'game.wrod'"},
        {R"({"game": {"word": 7}})", "'game.word' must be a text in double quotes"},
        {R"({"game": {"rate": -1}})", "'game.rate' must be a number, 0 or more"},
        {R"({"game": {"count": 2.5}})", "'game.count' must be a whole number, 0 or more"},
        {R"({"game": {"count": -1}})", "'game.count' must be a whole number, 0 or more"},
    };
    for (const auto& [content, error] : cases) {
        folder.write("settings.json", content);
        const auto applied = apply();
        ASSERT_FALSE(applied) << content;
        // The text before this ending holds the path of the temporary folder, which differs from
        // run to run.
        EXPECT_THAT(applied.error().text, EndsWith("settings.json: " + error));
    }
}

}  // namespace
}  // namespace quorvale::test
