/*
 * Pins down how a list of arguments becomes either a set of options or an error with a message.
 * parseCommandLine returns a variant, so the tests first ask which of the two it holds and then
 * read it. Accepted values, defaults and refusals each have their tests, and the help text is
 * checked against the stores and script keys it must name.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>
#include <variant>

#include "app/command_line.h"

namespace {

using app::AppOptions;
using app::CommandLineError;
using app::parseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    // One long line with every kind of option shows that flags without a value, such as
    // --simulator, do not take the argument after them. The seed is the largest number 32 unsigned
    // bits hold; one more is refused further down.
    auto parsed = parseCommandLine({"--store", "Amazon FTV", "--model", "AFTMM", "--platform", "Android", "--simulator",
                                    "--data-dir", "saves", "--window", "800x600", "--fullscreen", "--headless",
                                    "--run-ms", "2500", "--screenshot", "a.png", "--verbose", "--input", "in.txt",
                                    "--trace", "t.jsonl", "--seed", "4294967295"});
    // ASSERT ends the test here if parsing failed; std::get on the wrong alternative would throw
    // and hide the reason.
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
    const auto& options = std::get<AppOptions>(parsed);
    EXPECT_EQ(options.store, core::Store::amazonFireTV);
    EXPECT_EQ(options.model, "AFTMM");
    EXPECT_EQ(options.platform, "Android");
    EXPECT_TRUE(options.simulator && options.fullscreen && options.headless && options.verbose);
    EXPECT_EQ(options.dataDir, "saves");
    EXPECT_EQ(options.windowWidth, 800);
    EXPECT_EQ(options.windowHeight, 600);
    EXPECT_TRUE(options.windowSizeGiven);
    EXPECT_EQ(options.runMs, 2500);
    EXPECT_EQ(options.screenshot, "a.png");
    EXPECT_EQ(options.inputScript, "in.txt");
    EXPECT_EQ(options.trace, "t.jsonl");
    EXPECT_EQ(options.seed, 4294967295u);
}

TEST(CommandLine, DefaultsToTheDesktopBuildInAWindow) {
    auto parsed = parseCommandLine({});
    const auto& options = std::get<AppOptions>(parsed);
    EXPECT_EQ(options.store, core::Store::desktop);
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.windowSizeGiven);  // the window fits the display
    EXPECT_FALSE(options.runMs.has_value());
}

// The help text, the command line and its error all speak of the same stores, by the names the store
// table gives them.
TEST(CommandLine, EveryStoreIsListedInTheHelpAndTakenByItsName) {
    // An unknown store is used on purpose to get the error message, which must then list every
    // name the loop goes through.
    auto refused = parseCommandLine({"--store", "Nowhere"});
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(refused));
    const std::string& message = std::get<CommandLineError>(refused).message;
    for (core::Store store : core::allStores()) {
        const std::string name = core::storeName(store);
        // Each name goes from the store to text and back, so two stores sharing a name, or a name
        // the parser does not know, would fail here.
        auto parsed = parseCommandLine({"--store", name});
        ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << name;
        EXPECT_EQ(std::get<AppOptions>(parsed).store, store);
        EXPECT_NE(app::usageText().find(name), std::string::npos) << name;
        EXPECT_NE(message.find(name), std::string::npos) << name;
    }
    // The default is taken from a fresh AppOptions, so changing it there without changing the help
    // fails this line.
    EXPECT_NE(app::usageText().find(std::string(core::storeName(AppOptions{}.store)) + " (default)"), std::string::npos);
}

TEST(CommandLine, ReadsTheBotsOptions) {
    auto parsed = parseCommandLine({"--headless", "--level", "3", "--autoplay", "--mistakes", "0.25"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
    const auto& options = std::get<AppOptions>(parsed);
    EXPECT_TRUE(options.autoplay);
    EXPECT_EQ(options.level, 3);
    // 0.25 is exact in binary, so comparing with plain equality is sound.
    EXPECT_EQ(options.mistakes, 0.25);
    EXPECT_FALSE(options.fast);
    auto fast = parseCommandLine({"--autoplay", "--fast"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(fast));
    EXPECT_TRUE(std::get<AppOptions>(fast).fast);
    // Without --bot-input the bot does not play by keys.
    EXPECT_FALSE(options.botByKeys);
    auto byKeys = parseCommandLine({"--autoplay", "--bot-input", "keys"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(byKeys));
    EXPECT_TRUE(std::get<AppOptions>(byKeys).botByKeys);
    EXPECT_TRUE(std::holds_alternative<AppOptions>(parseCommandLine({"--autoplay"})));  // on screen, any level
    // Headless without a level the bot starts at the title and goes level after level.
    EXPECT_TRUE(std::holds_alternative<AppOptions>(parseCommandLine({"--headless", "--autoplay"})));
}

TEST(CommandLine, RefusesBadArguments) {
    // The cases cover unknown words, missing or empty values, half a window size and values of the
    // wrong kind. --mistakes, --fast and --bot-input are also refused without --autoplay, even
    // with a good value, and a share of mistakes must lie between 0 and 1: 1.5 and -0.1 both fail.
    const std::vector<std::vector<std::string>> bad{
        {"--bogus"}, {"--store", "Steam"}, {"--store"}, {"--window", "800"}, {"--window", "800x"},
        {"--window", "10x10"}, {"--window", "axb"}, {"--run-ms", "-5"}, {"--run-ms", "soon"}, {"--data-dir", ""},
        {"extra"}, {"--mistakes", "0.5"}, {"--autoplay", "--mistakes", "1.5"}, {"--autoplay", "--mistakes", "-0.1"},
        {"--autoplay", "--mistakes", "some"}, {"--fast"}, {"--bot-input", "keys"}, {"--autoplay", "--bot-input", "mouse"},
        {"--input", ""}, {"--trace", ""}, {"--seed", "-1"}, {"--seed", "4294967296"}, {"--seed", "7x"},
    };
    for (const auto& args : bad) {
        auto parsed = parseCommandLine(args);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << args.front();
        // A refusal must also say something, so an empty message counts as a failure.
        EXPECT_FALSE(std::get<CommandLineError>(parsed).message.empty());
    }
}

// "nan" and "inf" read as numbers: a run of "nan" ms once ran nothing and exited 0, and "inf" never ended.
TEST(CommandLine, RefusesEveryNumberThatIsNotFiniteOrOutOfRange) {
    // Levels 0 and 15 lie just outside the 14 levels. 1e1 would be 10, a level that exists, but is
    // refused for the way it is written. 1e300 is finite yet too long a run.
    const std::vector<std::vector<std::string>> bad{
        {"--run-ms", "nan"}, {"--run-ms", "inf"},      {"--run-ms", "-inf"},     {"--run-ms", "infinity"},
        {"--run-ms", "1e300"}, {"--run-ms", "-0.5"},   {"--autoplay", "--mistakes", "nan"},
        {"--autoplay", "--mistakes", "inf"},           {"--level", "nan"},       {"--level", "0"},
        {"--level", "15"},     {"--level", "1e1"},     {"--seed", "nan"},        {"--seed", "inf"},
    };
    for (const auto& args : bad) {
        auto parsed = parseCommandLine(args);
        // Prints the last two arguments, the option and its value, so every list above needs at
        // least two entries: with one, the index would wrap around.
        EXPECT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << args[args.size() - 2] << " " << args.back();
    }
    // The counterpart to 1e300: a thousand million milliseconds is still accepted, so the limit
    // may not drop below it.
    auto longest = parseCommandLine({"--run-ms", "1000000000"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(longest));
    EXPECT_EQ(std::get<AppOptions>(longest).runMs, 1e9);
}

// The help names every key a script may press, so that a refused key can be looked up.
TEST(CommandLine, HelpListsTheScriptKeys) {
    std::string help = app::usageText();
    // 22 is the length of the heading searched for, so reading starts just after its colon. If the
    // heading changes, both the text and the number must change with it.
    std::istringstream listed(help.substr(help.find("script keys (--input):") + 22));
    // Splits at white space up to the end of the help, so a key followed by a comma would be
    // stored with the comma and not be found. Case counts too: return must be listed, while Return
    // must not.
    std::set<std::string> names{std::istream_iterator<std::string>(listed), {}};
    for (const auto* name : {"up", "return", "space", "escape", "backspace", "y", "m", "buttonA", "buttonStart",
                             "leftShoulderButton1", "["}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
    // The relay's names are no keyboard's: a script saying them would press nothing.
    for (const auto* relayName : {"select", "menu", "back", "Return"}) EXPECT_FALSE(names.contains(relayName)) << relayName;
}

}  // namespace
