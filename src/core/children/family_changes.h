#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"

namespace core {

// Why a typed name is refused, in words for the parent who typed it; nothing when it is accepted.
std::optional<std::string> childNameProblem(const Children& children, std::string_view typed,
                                            std::optional<std::size_t> renaming = std::nullopt);

// Keeps a changed family: the family file is written and read back, and the game then holds what was
// read. When the file cannot be written, cannot be read back as written, or could not be read at the
// start (it is then never written over), the family stays as it was and the reason is returned.
std::optional<std::string> keepFamily(Game& game, const Children& changed);

// Local time as the removed folder's names carry it: 20270102-154000.
std::string removalStamp(const Game& game);

// Removes the child: their files move to the removed folder under names beginning with the stamp, the
// family is kept, and when they were the one playing, the first child plays and their progress is read.
// The reason when that fails.
std::optional<std::string> removeChildFromFamily(Game& game, std::size_t index, const std::string& stamp);

// The words that tell a parent where a removed child's files went and how to bring the child back.
std::string bringingBackText(const Game& game, const std::string& name, const std::string& stamp);

// The child a parent brings back: when removed files of a child of this name have been moved back into the
// data folder, the child returns with their slot (and picture, when free), and so with their progress.
std::optional<Child> returningChild(const Game& game, std::string_view name);

}  // namespace core
