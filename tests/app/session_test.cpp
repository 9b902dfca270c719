/*
 * Checks how defaultDocumentsDir chooses its folder from the environment: an absolute
 * XDG_DATA_HOME is used, while a relative or empty one gives way to .local/share below HOME.
 * Temporary folders stand in for the home, data and working directories.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/session.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        // Copied into a string, because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        // A variable that was unset is removed again, which differs from leaving it empty.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DocumentsFolder, ARelativeOrEmptyXdgDataHomeIsIgnored) {
    testing_support::TempDir home;
    testing_support::TempDir workingDir;
    fs::path wasIn = fs::current_path();
    // A relative path would resolve against this empty folder, so a directory made by mistake
    // would show up here.
    fs::current_path(workingDir.path());
    ScopedVariable homeVariable("HOME", home.path().string());
    for (const std::string& xdg : {std::string("relative/data"), std::string("")}) {
        ScopedVariable xdgVariable("XDG_DATA_HOME", xdg);
        fs::path documents = app::defaultDocumentsDir();
        EXPECT_TRUE(documents.is_absolute()) << documents;
        // rfind with position 0 tests only the start of the string, so 0 means the path begins
        // with the prefix.
        EXPECT_EQ(documents.string().rfind((home.path() / ".local" / "share").string(), 0), 0u)
            << "XDG_DATA_HOME \"" << xdg << "\" gave " << documents;
        EXPECT_FALSE(fs::exists(workingDir.path() / "relative")) << "a folder was made below the current one";
    }
    {
        testing_support::TempDir data;
        ScopedVariable xdgVariable("XDG_DATA_HOME", data.path().string());
        EXPECT_EQ(app::defaultDocumentsDir().string().rfind(data.path().string(), 0), 0u);  // an absolute one counts
    }
    // The working directory belongs to the whole process, so later tests need the old one back.
    fs::current_path(wasIn);
}

}  // namespace
