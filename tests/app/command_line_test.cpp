#include <gtest/gtest.h>

#include <variant>

#include "app/command_line.h"

namespace {

using app::AppOptions;
using app::CommandLineError;
using app::parseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    auto parsed = parseCommandLine({"--store", "Amazon FTV", "--model", "AFTMM", "--platform", "Android", "--simulator",
                                    "--data-dir", "saves", "--window", "800x600", "--fullscreen", "--headless",
                                    "--run-ms", "2500", "--screenshot", "a.png", "--verbose", "--input", "in.txt",
                                    "--trace", "t.jsonl", "--seed", "4294967295"});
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
    auto refused = parseCommandLine({"--store", "Nowhere"});
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(refused));
    const std::string& message = std::get<CommandLineError>(refused).message;
    for (core::Store store : core::allStores()) {
        const std::string name = core::storeName(store);
        auto parsed = parseCommandLine({"--store", name});
        ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << name;
        EXPECT_EQ(std::get<AppOptions>(parsed).store, store);
        EXPECT_NE(app::usageText().find(name), std::string::npos) << name;
        EXPECT_NE(message.find(name), std::string::npos) << name;
    }
    EXPECT_NE(app::usageText().find(std::string(core::storeName(AppOptions{}.store)) + " (default)"), std::string::npos);
}

TEST(CommandLine, ReadsTheBotsOptions) {
    auto parsed = parseCommandLine({"--headless", "--level", "3", "--autoplay", "--mistakes", "0.25"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
    const auto& options = std::get<AppOptions>(parsed);
    EXPECT_TRUE(options.autoplay);
    EXPECT_EQ(options.level, 3);
    EXPECT_EQ(options.mistakes, 0.25);
    EXPECT_FALSE(options.fast);
    auto fast = parseCommandLine({"--autoplay", "--fast"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(fast));
    EXPECT_TRUE(std::get<AppOptions>(fast).fast);
    EXPECT_TRUE(std::holds_alternative<AppOptions>(parseCommandLine({"--autoplay"})));  // on screen, any level
    // Headless without a level the bot starts at the title and goes level after level.
    EXPECT_TRUE(std::holds_alternative<AppOptions>(parseCommandLine({"--headless", "--autoplay"})));
}

TEST(CommandLine, RefusesBadArguments) {
    const std::vector<std::vector<std::string>> bad{
        {"--bogus"}, {"--store", "Steam"}, {"--store"}, {"--window", "800"}, {"--window", "800x"},
        {"--window", "10x10"}, {"--window", "axb"}, {"--run-ms", "-5"}, {"--run-ms", "soon"}, {"--data-dir", ""},
        {"extra"}, {"--mistakes", "0.5"}, {"--autoplay", "--mistakes", "1.5"}, {"--autoplay", "--mistakes", "-0.1"},
        {"--autoplay", "--mistakes", "some"}, {"--fast"},
        {"--input", ""}, {"--trace", ""}, {"--seed", "-1"}, {"--seed", "4294967296"}, {"--seed", "7x"},
    };
    for (const auto& args : bad) {
        auto parsed = parseCommandLine(args);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << args.front();
        EXPECT_FALSE(std::get<CommandLineError>(parsed).message.empty());
    }
}

}  // namespace
