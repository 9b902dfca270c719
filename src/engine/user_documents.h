#pragma once

#include <filesystem>
#include <string>

namespace engine {

// How to find the folder where a user keeps their own documents.
struct DocumentsLookup {
    std::filesystem::path home;  // empty: no home folder to look in
    std::string userDirsProgram;  // asked for "DOCUMENTS" (run directly, no shell); empty: not asked

    // The user's home and xdg-user-dir, as the desktop has them. The web build has neither.
    static DocumentsLookup ofThisUser();
};

enum class DocumentsPlace { userDocuments, homeDocuments, dataFolder };

struct DocumentsFolder {
    std::filesystem::path folder;
    DocumentsPlace place = DocumentsPlace::dataFolder;
};

// The user's documents folder as the desktop names it, else the "Documents" folder in their home, else the
// data folder. A named folder counts only when it exists and is not the home folder itself (which is what
// the desktop names when the user has no documents folder).
DocumentsFolder documentsFolder(const DocumentsLookup& lookup, const std::filesystem::path& dataFolder);

struct NewFile {
    bool written = false;
    std::filesystem::path path;  // the file made, when written
    std::string reason;          // why nothing was written
};

// Writes a file that did not exist before: stem + extension, else stem + " (2)" + extension and so on, so an
// earlier file of the same name is never replaced. The contents are flushed to disk before it returns.
NewFile writeNewFile(const std::filesystem::path& folder, const std::string& stem, const std::string& extension,
                     const std::string& contents);

}  // namespace engine
