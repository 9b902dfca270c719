#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace app {

// --children: every child of the data folder with their picture, levels finished and when they last played.
int printChildren(const std::filesystem::path& resources, const std::filesystem::path& documents, std::ostream& out,
                  std::ostream& err);
// --report [NAME]: the figures of the parents' progress page as text, for one child or all of them.
// 2 for a name that is no child's.
int printReport(const std::filesystem::path& resources, const std::filesystem::path& documents,
                const std::optional<std::string>& name, std::ostream& out, std::ostream& err);

}  // namespace app
