/*
 * Exercises the engine's document and resource files, and the lock that one holder at a time may
 * have on a folder, against real files in scratch folders. A test usually acts through the
 * fixture's Files object and then looks at the disk itself, so both the reported result and what
 * was left behind are checked. Two guard objects change settings of the whole process, the file
 * size limit and the umask, so they live in narrow blocks and put the old setting back when they
 * end. The lock tests fork children, because a holder that is killed or lacks rights cannot be
 * played by the test process itself.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/folder_lock.h"
#include "engine_fixture.h"

namespace engine_tests {
namespace {

namespace fs = std::filesystem;

class FilesTest : public EngineTest {
protected:
    engine::Files& files() { return rt().files(); }
    // Lists the folder's direct entries, links and temporaries included, in whatever order the
    // system gives them. Compare by count, or sort first, when there is more than one.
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
        // Ignored before the limit comes into force, so no write can meet the limit while the
        // signal still ends the process.
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit is lowered. An unprivileged process may raise that again up to the
        // hard limit, which the destructor relies on; a lowered hard limit could not be undone.
        limited.rlim_cur = limitBytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undoes the constructor in reverse: the limit goes first, so the signal is ignored for as
    // long as the low limit holds.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the saved settings a second time, possibly over newer ones.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int);
};

// Sets the process's umask for as long as the object lives.
class UmaskFor {
public:
    // umask returns the mask it replaces, so one call both sets the new mask and saves the old.
    explicit UmaskFor(mode_t mask) : saved_(::umask(mask)) {}
    ~UmaskFor() { ::umask(saved_); }
    UmaskFor(const UmaskFor&) = delete;
    UmaskFor& operator=(const UmaskFor&) = delete;

private:
    mode_t saved_;
};

// Follows links, so a link gives the mode of its target. The mask drops the file type bits, so a
// regular file's 0100640 compares as plain 0640.
mode_t permissionsOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST_F(FilesTest, NamesThatLeaveTheirFolderAreRefused) {
    resources.write("inside.txt", "resource");
    documents.write("inside.txt", "document");
    // A sibling of the documents folder: for a folder /tmp/abc this is /tmp/abc-outside.txt, and
    // the escaping name is ../abc-outside.txt.
    fs::path outsider = documents.path().parent_path() / (documents.path().filename().string() + "-outside.txt");
    std::string escaping = "../" + outsider.filename().string();

    // A climb, an absolute path, a climb behind a folder name (a/.. cancels out and leaves ../x),
    // the parent itself and no name at all.
    for (const std::string& name : {escaping, outsider.string(), std::string("a/../../x"), std::string(".."),
                                    std::string("")}) {
        EXPECT_FALSE(files().writeDocument(name, "escaped")) << name;
        EXPECT_FALSE(files().readDocument(name)) << name;
        EXPECT_FALSE(files().documentExists(name)) << name;
        EXPECT_FALSE(files().readResource(name)) << name;
        EXPECT_FALSE(files().resourceExists(name)) << name;
        EXPECT_EQ(files().resourceFile(name), "") << name;
    }
    // A false result alone would not prove that nothing was written, so the disk is checked too.
    EXPECT_FALSE(fs::exists(outsider));
    // Both folders hold the same name with different text, so a mix-up of the two would show here.
    EXPECT_EQ(files().readResource("inside.txt"), "resource");
    EXPECT_EQ(files().readDocument("inside.txt"), "document");
}

TEST_F(FilesTest, WritesWholeFilesAndReadsThemBackByLine) {
    ASSERT_TRUE(files().writeDocument("levelData.txt", "done\r\nshut\n\nopen\n"));
    EXPECT_TRUE(files().documentExists("levelData.txt"));
    // Both kinds of line end are removed, the empty line in the middle stays, and the final
    // newline does not add another line.
    EXPECT_EQ(files().readDocumentLines("levelData.txt"), (std::vector<std::string>{"done", "shut", "", "open"}));
    // Shorter than the text before it, so any leftover tail of the old file would show.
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
    // 64 KiB against a limit of 1000 bytes, so the write cannot complete.
    const std::string replacement(64 * 1024, 'x');
    bool written = true;
    {
        FileSizeLimit limit(1000);  // the temporary file gets its first 1000 bytes, then the disk is "full"
        written = static_cast<bool>(files().writeDocument("savedData.txt", replacement));
    }
    // Checked after the guard has gone, so the limit touches nothing but the write under test.
    EXPECT_FALSE(written);
    EXPECT_EQ(files().readDocument("savedData.txt"), old);
    EXPECT_EQ(documentNames(), std::vector<std::string>{"savedData.txt"});  // no temporary file left behind

    // With room again the same write goes through.
    EXPECT_TRUE(files().writeDocument("savedData.txt", replacement));
    EXPECT_EQ(files().readDocument("savedData.txt"), replacement);
}

// Missing means that the path leads to nothing; refused means that something is there but is no
// regular file within the size limit, or cannot be reached.
TEST_F(FilesTest, AFileThatIsThereButCannotBeReadIsRefusedNotMissing) {
    using Outcome = engine::FileRead::Outcome;
    const fs::path folder = documents.path();
    documents.write("plain.txt", "fine");
    // Two links that point at each other, so following either one never arrives at a file.
    fs::create_symlink("loop-b", folder / "loop-a");
    fs::create_symlink("loop-a", folder / "loop-b");
    fs::create_directory(folder / "folder.txt");
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test instead
    // of failing it.
    ASSERT_EQ(::mkfifo((folder / "pipe.txt").c_str(), 0644), 0);
    // A link to a device that never runs out of bytes: reading to the end would not finish.
    fs::create_symlink("/dev/zero", folder / "zero.txt");
    fs::create_symlink("plain.txt", folder / "link.txt");
    fs::create_symlink("nowhere.txt", folder / "dangling.txt");
    documents.write("big.txt", std::string(2000, 'x'));
    struct Case {
        const char* name;
        Outcome outcome;
    };
    for (Case c : {Case{"plain.txt", Outcome::read}, Case{"link.txt", Outcome::read},
                   Case{"absent.txt", Outcome::missing}, Case{"dangling.txt", Outcome::missing},
                   Case{"loop-a", Outcome::refused}, Case{"folder.txt", Outcome::refused},
                   Case{"pipe.txt", Outcome::refused}, Case{"zero.txt", Outcome::refused},
                   Case{"big.txt", Outcome::refused}}) {
        engine::FileRead found = files().readDocumentFile(c.name, 1000);
        EXPECT_EQ(found.outcome, c.outcome) << c.name;
        // The reason is filled exactly when the file is refused; a missing file is no error to
        // explain.
        EXPECT_EQ(found.outcome == Outcome::refused, !found.reason.empty()) << c.name << ": " << found.reason;
        if (c.outcome == Outcome::read) {
            EXPECT_EQ(found.text, "fine") << c.name;
        }
    }
    EXPECT_EQ(files().readDocumentFile("big.txt").text.size(), 2000u);  // the limit is the caller's
    // The plain readers have no third outcome: a refused file gives a false result, just as an
    // absent one does.
    EXPECT_FALSE(files().readDocument("pipe.txt"));
    resources.write("pipe-folder/keep.txt", "");
    ASSERT_EQ(::mkfifo((resources.path() / "pipe.txt").c_str(), 0644), 0);
    EXPECT_FALSE(files().readResource("pipe.txt"));
    EXPECT_FALSE(files().readResource("pipe-folder"));
}

TEST_F(FilesTest, LinesReadAlikeWhateverTheirEndsAndByteOrderMark) {
    // All six texts must give these four lines. A lone \r ends a line, so \r\r yields an empty
    // one, while \r\n counts as a single end.
    const std::vector<std::string> expected{"one", "", "two", "three"};
    for (const std::string text : {"one\n\ntwo\nthree\n", "one\r\n\r\ntwo\r\nthree\r\n", "one\r\rtwo\rthree\r",
                                   "one\r\rtwo\rthree", "\xEF\xBB\xBFone\n\ntwo\nthree", "\xEF\xBB\xBFone\r\rtwo\r\nthree\n"}) {
        EXPECT_EQ(engine::splitLines(text), expected) << testing::PrintToString(text);
    }
    EXPECT_EQ(engine::splitLines(""), std::vector<std::string>{});
    EXPECT_EQ(engine::splitLines("\xEF\xBB\xBF"), std::vector<std::string>{});
    EXPECT_EQ(engine::splitLines("a\xEF\xBB\xBF\n"), std::vector<std::string>{"a\xEF\xBB\xBF"});  // only a leading mark
}

TEST_F(FilesTest, WritingThroughALinkReplacesItsTargetAndKeepsTheLink) {
    ScratchFolder elsewhere;
    elsewhere.write("real.txt", "old");
    fs::create_symlink(elsewhere.path() / "real.txt", documents.path() / "hop.txt");
    fs::create_symlink("hop.txt", documents.path() / "savedData.txt");  // a link to a link
    // The target does not exist yet, so the write has to create it there rather than put a file in
    // the link's place.
    fs::create_symlink(elsewhere.path() / "later.txt", documents.path() / "levelData.txt");  // leads nowhere yet

    ASSERT_TRUE(files().writeDocument("savedData.txt", "new"));
    ASSERT_TRUE(files().writeDocument("levelData.txt", "made"));
    EXPECT_TRUE(fs::is_symlink(documents.path() / "savedData.txt"));
    EXPECT_TRUE(fs::is_symlink(documents.path() / "hop.txt"));
    EXPECT_TRUE(fs::is_symlink(documents.path() / "levelData.txt"));
    EXPECT_EQ(elsewhere.read("real.txt"), "new");
    EXPECT_EQ(elsewhere.read("later.txt"), "made");
    // The three links and nothing more: no temporary file stays here, nor beside the targets,
    // where only real.txt and later.txt may be.
    EXPECT_EQ(documentNames().size(), 3u);
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), fs::directory_iterator()), 2);
}

TEST_F(FilesTest, OnlyARegularFileIsReplaced) {
    ScratchFolder elsewhere;
    ASSERT_EQ(::mkfifo((elsewhere.path() / "pipe").c_str(), 0644), 0);
    fs::create_symlink(elsewhere.path() / "pipe", documents.path() / "savedData.txt");
    fs::create_directory(documents.path() / "levelData.txt");
    fs::create_symlink("loop-b", documents.path() / "loop-a");
    fs::create_symlink("loop-a", documents.path() / "loop-b");
    for (const char* name : {"savedData.txt", "levelData.txt", "loop-a"}) {
        engine::FileWrite result = files().writeDocument(name, "text");
        EXPECT_FALSE(result) << name;
        EXPECT_FALSE(result.reason.empty()) << name;
        // Also true for a pipe, a folder or a looping link: whatever stood under the name is still
        // there.
        EXPECT_TRUE(result.previousKept) << name;
    }
    EXPECT_TRUE(fs::is_fifo(elsewhere.path() / "pipe"));
    EXPECT_TRUE(fs::is_symlink(documents.path() / "savedData.txt"));
    EXPECT_TRUE(fs::is_directory(documents.path() / "levelData.txt"));
    EXPECT_EQ(documentNames().size(), 4u);
}

TEST_F(FilesTest, ANewFileTakesTheUmaskAndAReplacedOneKeepsItsMode) {
    const fs::path saved = documents.path() / "savedData.txt";
    {
        UmaskFor mask(027);
        ASSERT_TRUE(files().writeDocument("savedData.txt", "one"));
        // A new file starts from 0666, and the mask 027 takes away group write and everything for
        // others: 0640.
        EXPECT_EQ(permissionsOf(saved), 0640u);
    }
    {
        // This mask would cut a new file down to 0600, so a surviving 0664 can only come from the
        // file being replaced.
        UmaskFor mask(077);
        ::chmod(saved.c_str(), 0664);
        ASSERT_TRUE(files().writeDocument("savedData.txt", "two"));
        EXPECT_EQ(permissionsOf(saved), 0664u);
        ::chmod(saved.c_str(), 0600);
        ASSERT_TRUE(files().writeDocument("savedData.txt", "three"));
        EXPECT_EQ(permissionsOf(saved), 0600u);
    }
}

TEST_F(FilesTest, AFailedWriteSaysWhyAndWhetherAnOldFileIsKept) {
    // Both results are declared outside the block so that they can be examined once the limit is
    // lifted.
    engine::FileWrite fresh;
    engine::FileWrite replacing;
    ASSERT_TRUE(files().writeDocument("old.txt", "old"));
    {
        FileSizeLimit limit(10);
        fresh = files().writeDocument("new.txt", std::string(100, 'x'));
        replacing = files().writeDocument("old.txt", std::string(100, 'x'));
    }
    EXPECT_FALSE(fresh);
    EXPECT_FALSE(fresh.previousKept);
    // Part of the system's text for EFBIG, so the reason must carry the actual error and not just
    // say that the write failed.
    EXPECT_NE(fresh.reason.find("too large"), std::string::npos) << fresh.reason;
    EXPECT_FALSE(replacing);
    EXPECT_TRUE(replacing.previousKept);
    EXPECT_EQ(files().readDocument("old.txt"), "old");

    // A documents folder that is a file cannot take a new file.
    ScratchFolder other;
    other.write("not-a-folder", "");
    engine::Files blocked({}, other.path() / "not-a-folder");
    engine::FileWrite result = blocked.writeDocument("savedData.txt", "x");
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.previousKept);
    EXPECT_FALSE(result.reason.empty());
}

TEST_F(FilesTest, LeftoverTemporariesOfADocumentAreRemovedAndNothingElse) {
    ScratchFolder elsewhere;
    fs::create_symlink(elsewhere.path() / "target.txt", documents.path() / "levelData.txt");
    for (const char* name : {"savedData.txt.tmp-AbC123", "savedData.txt.tmp-000000"}) documents.write(name, "{");
    elsewhere.write("target.txt.tmp-x9Y8z7", "half");
    // Near misses that must stay: the document itself, endings of five, seven and no characters,
    // six characters with a dot among them, and another document's temporary.
    const std::vector<std::string> kept{"savedData.txt", "savedData.txt.tmp-short", "savedData.txt.tmp-AbC1234",
                                        "savedData.txt.tmp-AbC12.", "other.txt.tmp-AbC123", "savedData.txt.tmp-"};
    for (const auto& name : kept) documents.write(name, "mine");
    fs::create_symlink(elsewhere.path() / "precious", documents.path() / "savedData.txt.tmp-LiNk00");
    elsewhere.write("precious", "keep");

    EXPECT_EQ(files().removeLeftoverTemporaries("savedData.txt"), 2);
    // This document is a link, so its temporaries are looked for beside the target and under the
    // target's name.
    EXPECT_EQ(files().removeLeftoverTemporaries("levelData.txt"), 1);
    auto names = documentNames();
    std::sort(names.begin(), names.end());
    auto expected = kept;
    expected.push_back("levelData.txt");
    expected.push_back("savedData.txt.tmp-LiNk00");  // a link is nobody's temporary file
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(elsewhere.exists("target.txt.tmp-x9Y8z7"));
    EXPECT_EQ(elsewhere.read("precious"), "keep");
}

TEST(FolderLockTest, ASecondHolderIsTurnedAwayUntilTheFirstGoesEvenByKill) {
    using Status = engine::FolderLock::Status;
    ScratchFolder folder;
    {
        engine::FolderLock first(folder.path());
        ASSERT_EQ(first.status(), Status::held) << first.reason();
        // Taken in the same process, so the lock must keep apart two objects as well as two
        // processes.
        engine::FolderLock second(folder.path());
        EXPECT_EQ(second.status(), Status::heldByAnother);
    }
    // The temporary lets go at the end of this statement, which leaves the folder free for the
    // child below.
    EXPECT_EQ(engine::FolderLock(folder.path()).status(), Status::held);

    // The child reports through this pipe once it has tried the lock; without that the parent
    // might look too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::FolderLock held(folder.path());
        char status = held.status() == Status::held ? 'y' : 'n';
        if (::write(ready[1], &status, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char status = 0;
    ASSERT_EQ(::read(ready[0], &status, 1), 1);
    EXPECT_EQ(status, 'y');
    EXPECT_EQ(engine::FolderLock(folder.path()).status(), Status::heldByAnother);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // SIGKILL runs no destructor, so the lock must not depend on one to be released. The wait
    // above ensures that the child is gone before this try.
    EXPECT_EQ(engine::FolderLock(folder.path()).status(), Status::held);

    ScratchFolder other;
    other.write("file", "");
    engine::FolderLock nowhere(other.path() / "file");
    EXPECT_EQ(nowhere.status(), Status::failed);
    EXPECT_FALSE(nowhere.reason().empty());
}

// A folder its user may not write: the lock file cannot be made, and the reason must say so rather than
// what a second try at reading a file that is not there found. Root writes anywhere, so the try runs in a
// child that gives root up.
TEST(FolderLockTest, AFolderThatMayNotBeWrittenIsToldAsPermissionDenied) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder.path() / "closed");
    ::chmod((folder.path() / "closed").c_str(), 0555);
    // Carries the reason's text to the parent, while the exit code tells whether the status was
    // failed.
    int answer[2];
    ASSERT_EQ(::pipe(answer), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        // The group is given up first, because after setuid the process would no longer have the
        // right to change it.
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) ::_exit(1);
        engine::FolderLock lock(folder.path() / "closed");
        std::string reason = lock.reason();
        if (::write(answer[1], reason.data(), reason.size()) < 0) ::_exit(1);
        ::_exit(lock.status() == engine::FolderLock::Status::failed ? 0 : 1);
    }
    ::close(answer[1]);
    std::string reason;
    char buffer[256];
    // Reads until every write end is closed, which is why the parent has closed its own before
    // this loop; otherwise read would wait forever.
    for (ssize_t n; (n = ::read(answer[0], buffer, sizeof buffer)) > 0;) reason.append(buffer, static_cast<std::size_t>(n));
    ::close(answer[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << reason;
    EXPECT_NE(reason.find("Permission denied"), std::string::npos) << reason;
}

}  // namespace
}  // namespace engine_tests
