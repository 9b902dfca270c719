#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine_tests {
namespace {

namespace fs = std::filesystem;

class FilesTest : public EngineTest {
protected:
    engine::Files& files() { return rt().files(); }
    std::vector<std::string> documentNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(documents.path())) names.push_back(entry.path().filename());
        return names;
    }
};

// Makes every write of this process that would grow a file past limitBytes fail with EFBIG (instead of
// the signal that would end the process), for as long as the object lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limitBytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = limitBytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int);
};

TEST_F(FilesTest, NamesThatLeaveTheirFolderAreRefused) {
    resources.write("inside.txt", "resource");
    documents.write("inside.txt", "document");
    fs::path outsider = documents.path().parent_path() / (documents.path().filename().string() + "-outside.txt");
    std::string escaping = "../" + outsider.filename().string();

    for (const std::string& name : {escaping, outsider.string(), std::string("a/../../x"), std::string(".."),
                                    std::string("")}) {
        EXPECT_FALSE(files().writeDocument(name, "escaped")) << name;
        EXPECT_FALSE(files().readDocument(name)) << name;
        EXPECT_FALSE(files().documentExists(name)) << name;
        EXPECT_FALSE(files().readResource(name)) << name;
        EXPECT_FALSE(files().resourceExists(name)) << name;
        EXPECT_EQ(files().resourceFile(name), "") << name;
    }
    EXPECT_FALSE(fs::exists(outsider));
    EXPECT_EQ(files().readResource("inside.txt"), "resource");
    EXPECT_EQ(files().readDocument("inside.txt"), "document");
}

TEST_F(FilesTest, WritesWholeFilesAndReadsThemBackByLine) {
    ASSERT_TRUE(files().writeDocument("levelData.txt", "done\r\nlocked\n\nopen\n"));
    EXPECT_TRUE(files().documentExists("levelData.txt"));
    EXPECT_EQ(files().readDocumentLines("levelData.txt"), (std::vector<std::string>{"done", "locked", "", "open"}));
    ASSERT_TRUE(files().writeDocument("levelData.txt", "new"));
    EXPECT_EQ(files().readDocument("levelData.txt"), "new");
    ASSERT_TRUE(files().writeDocument("nested/folder/file.txt", "deep"));
    EXPECT_EQ(files().readDocument("nested/folder/file.txt"), "deep");
    EXPECT_FALSE(files().readDocumentLines("absent.txt"));
    EXPECT_FALSE(files().readResource("absent.txt"));
    resources.write("list.txt", "one\ntwo");
    EXPECT_EQ(files().readResourceLines("list.txt"), (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(files().readResourceLines("absent.txt"));
}

TEST_F(FilesTest, WriteThatFailsHalfWayLeavesTheOldFile) {
    const std::string old = "{\"enableSounds\":true}";
    ASSERT_TRUE(files().writeDocument("savedData.txt", old));
    const std::string replacement(64 * 1024, 'x');
    bool written = true;
    {
        FileSizeLimit limit(1000);  // the temporary file gets its first 1000 bytes, then the disk is "full"
        written = files().writeDocument("savedData.txt", replacement);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(files().readDocument("savedData.txt"), old);
    EXPECT_EQ(documentNames(), std::vector<std::string>{"savedData.txt"});  // no temporary file left behind

    // With room again the same write goes through.
    EXPECT_TRUE(files().writeDocument("savedData.txt", replacement));
    EXPECT_EQ(files().readDocument("savedData.txt"), replacement);
}

}  // namespace
}  // namespace engine_tests
