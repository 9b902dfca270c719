#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Outside the engine, only the store-link opener may hand an address to the platform: a new way out of the
// game must go through it (and so through its suffix rules) or this fails.
TEST(LinkOpeners, OnlyTheStoreLinkOpenerOpensAddresses) {
    const std::filesystem::path src = std::filesystem::path(HAYLOFT_TEST_DIR) / ".." / "src";
    const std::filesystem::path opener = std::filesystem::path("menus") / "store_links.cpp";
    std::vector<std::string> callers;
    std::size_t scanned = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const auto relative = entry.path().lexically_relative(src);
        if (*relative.begin() == "engine") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        ++scanned;
        const std::string code = text.str();
        for (const char* call : {"openUrl", "setUrlOpener", "OpenURL"}) {
            if (code.find(call) != std::string::npos && relative != opener) callers.push_back(relative.string() + ": " + call);
        }
        if (relative == opener) {
            EXPECT_NE(code.find("rt.openUrl("), std::string::npos) << "the opener moved";
        }
    }
    EXPECT_GT(scanned, 100u) << "the source folder was not found at " << src;
    EXPECT_EQ(callers, std::vector<std::string>{});
}

}  // namespace
