/*
 * Checks where a user's documents are saved and how a new file there gets its name. The folder
 * tests build a home, a data folder and a small script in a temporary directory, then let
 * documentsFolder ask the script and fall back step by step. The file test calls writeNewFile
 * repeatedly in one folder, so each call meets the files left by the earlier ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/user_documents.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::DocumentsPlace;
using testing_support::TempDir;

// A stand-in for xdg-user-dir: a script that answers "DOCUMENTS" with a line (and nothing else with
// anything), kept in a folder whose name a shell would read as commands.
fs::path userDirsProgram(const fs::path& folder, const std::string& body) {
    // Were this path handed to a shell, the $(...) part would create a file named shell-ran, which
    // the test looks for afterwards.
    const fs::path dir = folder / "bin $(touch shell-ran) ; x";
    fs::create_directories(dir);
    const fs::path program = dir / "user-dir";
    // A caller that passes anything but DOCUMENTS gets exit code 3 and no answer. The stream is a
    // temporary, so the script is closed by the end of this statement; a file still open for
    // writing may refuse to run.
    std::ofstream(program) << "#!/bin/sh\n[ \"$1\" = DOCUMENTS ] || exit 3\n" << body << "\n";
    // A newly written file has no execute permission, and without it the program could not be
    // started directly.
    fs::permissions(program, fs::perms::owner_all);
    return program;
}

struct FolderCase {
    // This also becomes the end of the test's name, so it must be unique among the cases and hold
    // no spaces or punctuation.
    const char* what;
    const char* answer;       // the program's script line; "$HOME", "$DOCS" and "$ELSEWHERE" stand for folders
    bool homeDocuments;       // the home has a Documents folder
    DocumentsPlace expected;  // where the file goes
};

class DocumentsFolderChoice : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DocumentsFolderChoice, TakesTheNamedFolderElseHomeDocumentsElseTheDataFolder) {
    const FolderCase& c = GetParam();
    TempDir root;
    // The space in "My Papers" shows that the answer is taken as a whole line, not cut at the
    // first blank.
    const fs::path home = root.path() / "home", data = root.path() / "data", elsewhere = root.path() / "My Papers";
    fs::create_directories(home);
    fs::create_directories(data);
    fs::create_directories(elsewhere);
    if (c.homeDocuments) fs::create_directories(home / "Documents");
    std::string body = c.answer;
    // The marks are filled in before the script is written, because a real $HOME in it would give
    // the home of whoever runs the tests. Each search starts again from the beginning, so a
    // folder's path must not contain its own mark.
    for (auto [mark, folder] : {std::pair{"$HOME", home}, std::pair{"$DOCS", home / "Documents"}, std::pair{"$ELSEWHERE", elsewhere}}) {
        for (auto at = body.find(mark); at != std::string::npos; at = body.find(mark)) body.replace(at, std::string(mark).size(), folder.string());
    }
    const fs::path program = userDirsProgram(root.path(), body);

    // An answer counts if the program succeeds and names an existing absolute folder other than
    // the home itself. For example, "programFails" prints a good folder but exits with 1, so the
    // home's Documents is chosen.
    engine::DocumentsFolder found = engine::documentsFolder({home, program.string()}, data);
    EXPECT_EQ(found.place, c.expected);
    const fs::path expected = c.expected == DocumentsPlace::userDocuments   ? elsewhere
                              : c.expected == DocumentsPlace::homeDocuments ? home / "Documents"
                                                                            : data;
    EXPECT_EQ(found.folder, expected);
    EXPECT_FALSE(fs::exists(root.path() / "shell-ran")) << "the program ran through a shell";
    // A relative touch lands in the working directory of the process that ran it, so this place is
    // checked as well as the test's root.
    EXPECT_FALSE(fs::exists(fs::current_path() / "shell-ran")) << "the program ran through a shell";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentsFolderChoice,
    ::testing::Values(FolderCase{"named", "echo \"$ELSEWHERE\"", true, DocumentsPlace::userDocuments},
                      FolderCase{"namedHomeItself", "echo \"$HOME\"", true, DocumentsPlace::homeDocuments},
                      FolderCase{"namedMissing", "echo /no/such/folder", true, DocumentsPlace::homeDocuments},
                      FolderCase{"namedRelative", "echo Documents", true, DocumentsPlace::homeDocuments},
                      FolderCase{"programFails", "echo \"$ELSEWHERE\"; exit 1", true, DocumentsPlace::homeDocuments},
                      FolderCase{"nothingFound", "echo \"$HOME\"", false, DocumentsPlace::dataFolder}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(UserDocumentsFolder, WithoutAProgramOrAHomeTheDataFolderIsUsed) {
    TempDir data;
    // An empty home joined with "Documents" would be a relative path, found or not depending on
    // the working directory, so it must not count as a home.
    EXPECT_EQ(engine::documentsFolder({"", "no-such-program-of-hayloft"}, data.path()).place, DocumentsPlace::dataFolder);
    EXPECT_EQ(engine::documentsFolder({}, data.path()).folder, data.path());
}

// A new file never replaces one of the same name: the next free "(n)" is taken; a folder that is not there
// is told, and nothing is left behind.
TEST(NewFile, NeverReplacesAnEarlierFileAndTellsWhatFailed) {
    TempDir folder;
    folder.write("Zoë answers.csv", "earlier");
    // The extension is passed apart from the name so that the number can go between them.
    // Numbering starts at 2, the existing file counting as the first; the next call finds both
    // names taken and gets "(3)".
    auto first = engine::writeNewFile(folder.path(), "Zoë answers", ".csv", "new");
    ASSERT_TRUE(first.written) << first.reason;
    EXPECT_EQ(first.path, folder.path() / "Zoë answers (2).csv");
    EXPECT_EQ(folder.read("Zoë answers.csv"), "earlier");
    EXPECT_EQ(folder.read("Zoë answers (2).csv"), "new");
    auto second = engine::writeNewFile(folder.path(), "Zoë answers", ".csv", "newer");
    EXPECT_EQ(second.path, folder.path() / "Zoë answers (3).csv");

    // The folder "gone" was never created and is not made on demand. The reason is the system's
    // own error text, and the path stays empty so that a caller cannot point to a file that does
    // not exist.
    auto failed = engine::writeNewFile(folder.path() / "gone", "Zoë answers", ".csv", "lost");
    EXPECT_FALSE(failed.written);
    EXPECT_EQ(failed.reason, "No such file or directory");
    EXPECT_TRUE(failed.path.empty());
}

}  // namespace
