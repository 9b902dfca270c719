#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The read-only resource folder and the writable documents folder. Names are relative to their folder;
// a name that would leave its folder (absolute, or with "..") is refused.
class Files {
public:
    Files(std::filesystem::path resourceDir, std::filesystem::path documentsDir);

    std::optional<std::string> readResource(const std::string& name) const;
    std::optional<std::vector<std::string>> readResourceLines(const std::string& name) const;
    bool resourceExists(const std::string& name) const;
    // Full path of a resource file, for libraries that open files themselves; empty when the name is refused.
    std::string resourceFile(const std::string& name) const;

    bool documentExists(const std::string& name) const;
    std::optional<std::string> readDocument(const std::string& name) const;
    std::optional<std::vector<std::string>> readDocumentLines(const std::string& name) const;
    // Replaces the file as a whole: the new text goes to a temporary file in the same folder, is flushed
    // to disk and renamed over the old one. On any failure the old file is left as it was and false returned.
    bool writeDocument(const std::string& name, const std::string& contents) const;

    const std::filesystem::path& resourceDir() const { return resourceDir_; }
    const std::filesystem::path& documentsDir() const { return documentsDir_; }

private:
    std::optional<std::filesystem::path> inside(const std::filesystem::path& folder, const std::string& name) const;

    std::filesystem::path resourceDir_;
    std::filesystem::path documentsDir_;
};

std::vector<std::string> splitLines(const std::string& text);

}  // namespace engine
