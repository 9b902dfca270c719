#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace app {

// --children: every child of the data folder with their picture, levels finished and when they last played.
int printChildren(const std::filesystem::path& resources, const std::filesystem::path& documents, std::ostream& out,
                  std::ostream& err);
// --report [NAME]: the figures of the parents' progress page as text, for one child or all of them.
// 2 for a name that is no child's. The days counted back end at now (wall clock seconds; default: the
// real clock).
int printReport(const std::filesystem::path& resources, const std::filesystem::path& documents,
                const std::optional<std::string>& name, std::ostream& out, std::ostream& err,
                std::optional<std::int64_t> now = std::nullopt);

}  // namespace app
