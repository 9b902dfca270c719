/*
 * Checks how desktop settings files become a wish for calm motion. The first test hands short
 * texts to the KDE and GTK parsers and to the lookup beneath a group and key. The second goes
 * through the whole path: it points the settings folder at a temporary directory, writes files
 * there and asks for the desktop's answer after each change. That test changes environment
 * variables, which the whole process shares, so it saves them first and puts them back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/motion_preference.h"
#include "engine/platform.h"
#include "support/temp_dir.h"

namespace {

TEST(MotionPreference, KdeAndGtkFilesAskForCalmMotionOnlyWithTheirOwnKeysInTheirOwnGroups) {
    struct Case {
        const char* what;
        const char* kdeglobals;
        const char* gtkSettings;
        bool kde, gtk;
    };
    // Both parsers run on every row, so a row that expects one of them to say yes also checks that
    // the other stays silent.
    const Case cases[] = {
        {"the animation speed at instant", "[General]\nfont=x\n\n[KDE]\nAnimationDurationFactor=0\n", "", true, false},
        {"spaces and Windows line ends", "[KDE]\r\n AnimationDurationFactor = 0 \r\n", "", true, false},
        {"a slow speed is still motion", "[KDE]\nAnimationDurationFactor=0.5\n", "", false, false},
        {"the key of another group", "[KWin]\nAnimationDurationFactor=0\n", "", false, false},
        {"a commented line", "[KDE]\n#AnimationDurationFactor=0\n", "", false, false},
        {"GTK's animations off", "", "[Settings]\ngtk-theme-name=Adwaita\ngtk-enable-animations=false\n", false, true},
        {"GTK's animations off as a number", "", "[Settings]\ngtk-enable-animations = 0\n", false, true},
        {"GTK's animations on", "", "[Settings]\ngtk-enable-animations=true\n", false, false},
        {"nothing written", "", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::kdeAsksCalmMotion(c.kdeglobals), c.kde);
        EXPECT_EQ(engine::gtkAsksCalmMotion(c.gtkSettings), c.gtk);
    }
    // The key stands in both groups with different values; a lookup that ignored the group would
    // stop at the first and give 1.
    EXPECT_EQ(engine::settingsValue("[A]\nk=1\n[B]\nk=2\n", "B", "k"), std::optional<std::string>("2"));
}

// The desktop's answer reads the files in the user's settings folder; with no gsettings on the path GNOME
// has nothing to say.
TEST(MotionPreference, TheDesktopAnswerReadsTheSettingsFolder) {
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    // The values are copied into strings because a later setenv may invalidate the pointer getenv
    // gave. An empty optional marks a variable that was not set, which differs from one set to
    // nothing.
    std::vector<Saved> saved;
    for (const char* name : {"XDG_CONFIG_HOME", "PATH"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    testing_support::TempDir config;
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    setenv("PATH", "", 1);
    EXPECT_FALSE(engine::desktopPrefersCalmMotion()) << "an empty folder";
    std::filesystem::create_directories(config.path() / "gtk-3.0");
    config.write("gtk-3.0/settings.ini", "[Settings]\ngtk-enable-animations=0\n");
    EXPECT_TRUE(engine::desktopPrefersCalmMotion());
    // GTK's file is turned back to motion first, so the yes that follows can come only from
    // kdeglobals.
    config.write("gtk-3.0/settings.ini", "[Settings]\ngtk-enable-animations=1\n");
    config.write("kdeglobals", "[KDE]\nAnimationDurationFactor=0\n");
    EXPECT_TRUE(engine::desktopPrefersCalmMotion());
    // EXPECT checks carry on after a failure, so a failed one above does not skip this step.
    for (const auto& [name, value] : saved) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
}

}  // namespace
